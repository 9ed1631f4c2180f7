// The crossing of the three temples. A wheel by the path opens the case of the gate key, but ivy grows over it: a
// machete cuts it away in three strokes. The side temples open to their door handles. In the left one three boards of
// lights are joined colour to colour, in the right one three boards of pieces are turned upright, and each temple's
// last board turns a ring that lights its beam. Each beam strikes a circle, which is turned until its window lets the
// beam through to its sensor; with both sensors lit the middle temple opens. There two valves stop the two waterfalls,
// the pool drains, and the way through leads to the gate.
//
// A second picture on the right or the middle jigsaw board opens the cover of the third note.
#include <algorithm>

#include "levels/common/particles.h"
#include "levels/common/saved_arrays.h"
#include "levels/episode2/level35/connect_boards.h"
#include "levels/episode2/level35/jigsaw_boards.h"

namespace vellaro::Level35 {
namespace {

const Quests quests{"OpenGateKeyLid",
                    "GetMachete",
                    "GetKey",
                    "OpenLeftTempleDoor",
                    "OpenRightTempleDoor",
                    "SolveLeftPuzzleOne",
                    "SolveLeftPuzzleTwo",
                    "SolveLeftPuzzleThree",
                    "SolveRightPuzzleOne",
                    "SolveRightPuzzleTwo",
                    "SolveRightPuzzleThree",
                    "OpenMiddleDoor",
                    "SolveMiddlePuzzleLeft",
                    "SolveMiddlePuzzleRight",
                    "UseKey"};

const ItemTransformOffset macheteInSlot{0.03f, 0.13f, 0.014f, -43.2f, -509.6f, 22.7f, 5};
const ItemTransformOffset keyInSlot{0, 0, 0, 30.602f, -147.76f, -112.318f, 16.305f};

const GatePortal wayOut =
    throughEitherFace({Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish}, Key, "UseKey");

const Zoom zooms[] = {
    {crossPathZoom, camCrossPath, {}, 1.5f},
    {templeRightZoom, camTempleRight, {}, 1.5f},
    {templeRightLeftPuzzleZoom, camTempleRightLeftPuzzle},
    {templeRightMiddlePuzzleZoom, camTempleRightMiddlePuzzle},
    {templeRightRightPuzzleZoom, camTempleRightRightPuzzle},
    {templeLeftZoom, camTempleLeft, {}, 1.5f},
    {templeLeftLeftPuzzleZoom, camTempleLeftLeftPuzzle},
    {templeLeftMiddlePuzzleZoom, camTempleLeftMiddlePuzzle},
    {templeLeftRightPuzzleZoom, camTempleLeftRightPuzzle},
    {crossLeftFowardZoom, camCrossLeftFoward},
    {cossLeftFowardLeftPuzzleZoom, camCrossLeftFowardLeftPuzzle},
    {wheelCloseZoom, camWheel},
    {templeMiddleZoom, camTempleMiddle, {camCrossVia}},
    {templeMiddleZoom2, camTempleMiddle, {camCrossVia}},
    {cossRightFowardZoom, camCrossRightFoward},
    {crossRightFowardRightPuzzleZoom, camCrossRightFowardRightPuzzle},
    {templeMiddleEnterZoom, camTempleMiddleEnter},
    {templeMiddleLeftPuzzleZoom, camTempleMiddleLeftPuzzle},
    {templeMiddleRightPuzzleZoom, camTempleMiddleRightPuzzle},
    {templeMiddleEndZoom, camTempleMiddleEnd},
};

// Ways that open only once something has happened: the temple doors once they have opened, the crossing once the
// water has been set going.
const GatedZoom gatedZooms[] = {
    {{templeRightEnter, camTempleRightEnter}, templeDoor_Right, true},
    {{templeLeftEnterZoom, camTempleLeftEnter}, templeDoor_Left, true},
    {{templeMiddleCrossZoom, camTempleMiddleCross}, water, false},
};

// The two sides of the crossing, reached from the first viewpoint by a way round.
struct SideZoom {
    SceneElement target, camera, viaFromStart;
};
const SideZoom sideZooms[] = {
    {crossRightZoom, camCrossRight, camCrossRightVia},
    {crossLeftZoom, camCrossLeft, camCrossLeftVia},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::grassWalk},
    {camMain, camCrossPath, AudioLib::grassWalk},
    {camCrossPath, camCrossLeft, AudioLib::grassWalk},
    {camCrossLeft, camCrossLeftFoward, AudioLib::grassRun},
    {camCrossLeft, camTempleLeft, AudioLib::stoneGrassRun},
    {camCrossLeftFoward, camCrossLeftFowardLeftPuzzle, AudioLib::stoneGrassWalk},
    {camCrossLeftFoward, camTempleMiddle, AudioLib::stoneGrassRun},
    {camCrossPath, camWheel, AudioLib::grassWalk},
    {camCrossPath, camCrossRight, AudioLib::grassWalk},
    {camCrossRight, camTempleRight, AudioLib::stoneGrassRun},
    {camCrossRight, camCrossRightFoward, AudioLib::grassRun},
    {camCrossRightFoward, camCrossRightFowardRightPuzzle, AudioLib::stoneGrassWalk},
    {camCrossRightFoward, camTempleMiddle, AudioLib::stoneGrassRun},
    {camTempleLeft, camTempleLeftEnter, AudioLib::stoneWalk},
    {camTempleLeftEnter, camTempleLeftLeftPuzzle, AudioLib::stoneWalk},
    {camTempleLeftEnter, camTempleLeftRightPuzzle, AudioLib::stoneWalk},
    {camTempleLeftEnter, camTempleLeftMiddlePuzzle, AudioLib::stoneWalk},
    {camTempleRight, camTempleRightEnter, AudioLib::stoneWalk},
    {camTempleRightEnter, camTempleRightLeftPuzzle, AudioLib::stoneWalk},
    {camTempleRightEnter, camTempleRightRightPuzzle, AudioLib::stoneWalk},
    {camTempleRightEnter, camTempleRightMiddlePuzzle, AudioLib::stoneWalk},
    {camTempleMiddle, camTempleMiddleEnter, AudioLib::stoneWalk},
    {camTempleMiddleEnter, camTempleMiddleCross, AudioLib::stoneRun},
    {camTempleMiddleCross, camTempleMiddleEnd, AudioLib::stoneRun},
};

// The wheel and the valves are turned nearly once round, to the end of their travel.
constexpr float turnedFully = -0.9f;
// A circle turns a third of a turn for each unit that the finger moves across.
constexpr float circleDrag = 0.3f;
// A door opens once its handle has been pulled half a unit, whichever way.
constexpr float handlePulled = 0.5f;
// The sensors count as lit from here, and the rings as turned.
constexpr float sensorLit = 0.4f, ringTurned = 0.3f;

// A beam, the circle it strikes with the circle's open window, and what it lights.
struct Beam {
    SceneElement laser, small, rear, rear2, circle, sensor, ring;
    float windowFrom, windowTo;
    ObjectRef Effects::*hit;
    // Its flag in `solvedLaserCircles`.
    int solvedFlag;
};
const Beam beams[] = {
    {templeLeft_Laser, templeLeft_LaserSmall, templeLeft_LaserRear, templeLeft_LaserRear2, CircleLeft, sensorLeft,
     templeLeft_Ring, 0.52f, 0.762f, &Effects::laserHitLeft, 1},
    {templeRight_Laser, templeRight_LaserSmall, templeRight_LaserRear, templeRight_LaserRear2, CircleRight, sensorRight,
     templeRight_Ring, 0.288f, 0.52f, &Effects::laserHitRight, 0},
};

// A side temple's door, opened by its handle, and what the opening shows.
struct TempleDoor {
    SceneElement handle, door, view;
    Handle<ParticleSystem> Effects::*sand;
    const char* quest;
};
const TempleDoor templeDoors[] = {
    {templeDoor_LeftHandle, templeDoor_Left, camTempleLeft, &Effects::pParticlesSand2, "OpenLeftTempleDoor"},
    {templeDoor_RightHandle, templeDoor_Right, camTempleRight, &Effects::pParticlesSand3, "OpenRightTempleDoor"},
};

// A valve of the middle temple and the waterfall it stops. The pool drains when the second one stops, after `drains`.
struct Valve {
    SceneElement valve;
    Array<Handle<ParticleSystem>, 2> Effects::*fall;
    Array<Handle<ParticleSystem>, 2> Effects::*otherFall;
    ObjectRef Effects::*foam;
    const char* quest;
    SceneElement pipeView, drainView;
    float drainViewTransition, drains;
};
// The left valve is tried first.
const Valve valves[] = {
    {valveLeft, &Effects::pParticlesWaterfalLeft, &Effects::pParticlesWaterfalRight, &Effects::foam2,
     "SolveMiddlePuzzleLeft", camActionBigLeftPipe, camActionBigLeft, 0.7f, 0.75f},
    {valveRight, &Effects::pParticlesWaterfalRight, &Effects::pParticlesWaterfalLeft, &Effects::foam1,
     "SolveMiddlePuzzleRight", camActionBigRightPipe, camActionBigRight, 0.7f, 0.5f},
};

bool falls(const Array<Handle<ParticleSystem>, 2>& fall) { return fall[0]->isPlaying(); }

void stopFall(const Valve& valve) {
    for (const Handle<ParticleSystem>& system : effects.*valve.fall) system->stop();
    (effects.*valve.foam)->setActive(false);
}

// A valve at its end stops its waterfall, and the second one drains the pool.
void fireValve(const Valve& valve) {
    stopFall(valve);
    AudioPlayer::play(valve.valve->soundCustom);
    solveQuest(valve.quest);
    if (falls(effects.*valve.otherFall)) {
        showActionCamera(valve.pipeView, 1.5f, 0, 0.5f);
        return;
    }
    showActionCamera(valve.drainView, 1.5f, 0, valve.drainViewTransition);
    stampNow(water, 1, valve.drains);
    effects.foam3->setActive(false);
    effects.foam4->setActive(false);
}

void turnValve(InteractionEventType type, const Valve& valve) {
    if (valve.valve->current >= turnedFully) {
        dragRotate(type, valve.valve, true, 1, 20);
        return;
    }
    fireValve(valve);
}

void turnValves(InteractionEventType type) {
    for (const Valve& valve : valves) {
        if (!valve.valve->focused || !falls(effects.*valve.fall)) continue;
        turnValve(type, valve);
        return;
    }
}

// No save knows of the water's effects: a valve left at its end keeps its fall stopped, and a drained pool has no foam.
// One still in the hand is the drag's to stop, with all that stopping does. One found at its end with its quest still
// open, as a save taken between the move that brought it there and the next one gives it back, fires here: stopping
// only its fall would leave its quest open and the pool full, and the valve would never turn again.
void keepWaterfallsStopped() {
    for (const Valve& valve : valves) {
        if (valve.valve->focused || valve.valve->current >= turnedFully || !falls(effects.*valve.fall)) continue;
        if (isQuestOpen(valve.quest)) {
            fireValve(valve);
        } else {
            stopFall(valve);
        }
    }
    if (!wasStamped(water)) return;
    effects.foam3->setActive(false);
    effects.foam4->setActive(false);
}

void turnWheel(InteractionEventType type) {
    if (wasStamped(gateKeyLid) || !wheelLid->focused) return;
    dragRotate(type, wheelLid, true, 1, 20);
    if (wheelLid->current >= turnedFully) return;
    stampNow(wheelLid, -1);
    stampNow(gateKeyLid);
    solveQuest("OpenGateKeyLid");
}

void drag(InteractionEventType type) {
    const bool commit = type == DragEnd;
    for (const Beam& beam : beams) {
        if (beam.circle->focused) stateOffset(beam.circle, difference.x * circleDrag, commit);
    }
    turnWheel(type);
    // A handle follows the length of the pull, whatever its direction.
    for (const TempleDoor& door : templeDoors) {
        if (door.handle->focused) stateOffset(door.handle, difference.length(), commit);
    }
    turnJigsawPieces(type);
    turnValves(type);
}

void followSideZooms() {
    for (const SideZoom& side : sideZooms) {
        if (!side.target->focused) continue;
        const bool fromStart = getCurrentCamera() == camMain;
        pushCamera(side.camera, {.via = fromStart ? Elements{side.viaFromStart} : Elements{}});
    }
}

// Each stroke of the machete cuts one stage of the ivy, once the wheel has opened the key's case.
void cutIvy() {
    if (!ivyCutFw->hit || !usingItem(Machete) || !wasStamped(wheelLid) || state.numb >= 3) return;
    ++state.numb;
    const SceneList* stages[] = {&ivyCut1_List, &ivyCut2_List, &ivyCut3_List};
    for (const ElementRef piece : *stages[state.numb - 1]) stampNow(piece);
    if (state.numb == 3) ivyCutFw->usable = false;
}

// Through either face of the open gate.
void openPortal() {
    if (wayOut.tap()) Portal->usable = true;
}

void tap() {
    followZooms(zooms);
    followSideZooms();
    followZooms(gatedZooms);
    if (item_machete->focused) {
        takeItem(Machete);
        solveQuest("GetMachete");
    }
    if (noteRock->focused) {
        stampNow(noteRock);
        note2->usable = true;
    }
    cutIvy();
    if (item_GateKeyPickup->focused && wasStamped(ivyCut3_1)) {
        takeItem(Key);
        solveQuest("GetKey");
    }
    openPortal();
    tapConnectBoards();
}

// A lit beam passes through its circle's open window to the sensor; elsewhere it strikes the circle.
void shine(const Beam& beam) {
    const ObjectRef hit = effects.*beam.hit;
    if (!beam.laser->visible) {
        stampNow(beam.sensor, -2);
        hit->setActive(false);
        return;
    }
    const float turn = beam.circle->current;
    const bool through = beam.windowFrom < turn && turn < beam.windowTo;
    stampNow(beam.sensor, through ? 2 : -2);
    hit->setActive(!through);
    beam.rear->visible = through;
    beam.rear2->visible = !through;
    if (through) state.solvedLaserCircles[beam.solvedFlag] = true;
}

void openMiddleDoor() {
    if (sensorLeft->current <= sensorLit || sensorRight->current <= sensorLit) return;
    if (stampNow(templeDoor_Middle, 0.5f, 0.6f)) {
        showActionCamera(camTempleMiddleAction, 1.5f, 0.5f, 0.5f);
        effects.pParticlesSand1->play();
        solveQuest("OpenMiddleDoor");
    }
    templeMiddleEnterZoom->visible = true;
}

// A turned ring switches its temple's beam on.
void lightBeams() {
    for (const Beam& beam : beams) {
        if (beam.ring->current <= ringTurned || beam.laser->visible) continue;
        beam.laser->visible = true;
        beam.small->visible = false;
        if (beam.laser == templeRight_Laser && !beam.rear->visible) invalidateLaserCache();
        beam.rear->visible = true;
    }
}

void openTempleDoors() {
    for (const TempleDoor& door : templeDoors) {
        if (door.handle->focused || door.handle->commited <= handlePulled || !stampNow(door.door)) continue;
        stampNow(door.handle);
        (effects.*door.sand)->play();
        showActionCamera(door.view, 0.4f, 0, 0.5f);
        solveQuest(door.quest);
    }
}

void update() {
    if (!cameraStack.empty()) state.currentCamera = getCurrentCamera();
    keepWaterfallsStopped();
    for (const Beam& beam : beams) shine(beam);
    openMiddleDoor();
    lightBeams();
    releaseSelection();
    openTempleDoors();
    updateJigsawBoards();
    wayOut.update();
}

void initSounds() {
    const Reach farthest{500, 500};
    gateKeyLid->soundSlide = looping(AudioLib::stoneCaseSlide);
    templeRight_Ring->soundActivate = {AudioLib::laserTurnOn, 0.4f, 0.4f};
    templeLeft_Ring->soundActivate = once(AudioLib::laserTurnOn);
    for (const ElementRef valve : {valveLeft, valveRight}) {
        valve->soundCustom = once(AudioLib::stoneBlockWater);
        valve->soundSlide = looping(AudioLib::stoneSlide);
    }
    note3Lid->soundActivate = once(AudioLib::stoneCaseSlide);
    for (const ElementRef ivy : {ivyCut1_1, ivyCut2_1, ivyCut3_1}) ivy->soundActivate = once(AudioLib::scimitar);
    for (const ElementRef slider : {templeDoor_LeftHandle, templeDoor_RightHandle, CircleLeft, CircleRight, wheelLid})
        slider->soundSlide = looping(AudioLib::stoneSlide);
    for (const ElementRef lid :
         {templeLeftRightPuzzleLid, templeLeftMiddlePuzzleLid, templeRightRightPuzzleLid, templeRightMiddlePuzzleLid})
        lid->soundSlide = looping(AudioLib::stoneCaseSlide);
    templeDoor_Middle->soundSlide = looping(AudioLib::hugeStoneSlide, 1, farthest);
    for (const ElementRef door : {templeDoor_Left, templeDoor_Right})
        door->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (const ElementRef sensor : {sensorLeft, sensorRight}) sensor->soundActivate = once(AudioLib::laserDetect);
}

void findEffects() {
    effects.foam1 = GameObject::find("V2WaterFoam");
    effects.foam2 = GameObject::find("V2WaterFoam (1)");
    effects.foam3 = GameObject::find("V2WaterFoam (2)");
    effects.foam4 = GameObject::find("V2WaterFoam (3)");
    effects.laserHitLeft = GameObject::find("PParticlesLaserHitLeft");
    effects.laserHitRight = GameObject::find("PParticlesLaserHitRight");
    effects.pParticlesWaterfalRight = {findParticles("Waterfall35/Particle System"),
                                       findParticles("Waterfall35/Particle System (1)")};
    effects.pParticlesWaterfalLeft = {findParticles("V2Waterfall/Particle System"),
                                      findParticles("V2Waterfall/Particle System (1)")};
    effects.pParticlesSand1 = findParticles("FallingSand2");
    effects.pParticlesSand2 = findParticles("FallingSand2 (1)");
    effects.pParticlesSand3 = findParticles("FallingSand2 (2)");
}

// What a board's point, or the viewpoint of the last frame, may be.
Elements viewpoints() {
    Elements cameras;
    for (const ElementRef element : CameraControls::elements) {
        if (element->name.starts_with("cam")) cameras.push_back(element);
    }
    return cameras;
}

Elements connectPoints() {
    Elements points;
    for (const Elements& board : {buttonsLeftList.get(), buttonsRightList.get(), buttonsMiddleList.get()})
        points.insert(points.end(), board.begin(), board.end());
    return points;
}

// A selected point must be one of the board's points at its index, for the index picks its colour.
void requireSelected(Archive& archive, ElementRef point, int index) {
    if (!archive.loading() || !point) return;
    const bool atIndex = std::ranges::any_of(
        std::initializer_list<const SceneList*>{&buttonsLeftList, &buttonsRightList, &buttonsMiddleList},
        [&](const SceneList* board) { return indexOf(board->get(), point) == index; });
    archive.require(atIndex, "a selected point is not at its index");
}

}  // namespace

void init() {
    objects.initLevel();
    initItems({{"Machete", item_machete, macheteInSlot}, {"Key", item_GateKeyPickup, keyInSlot}});
    initQuests(quests);
    state = {};
    state.puzzleJigRightStart = {1, 3, 0, 2};
    state.puzzleJigMiddleStart = {3, 1, 1, 2};
    initConnectBoards();
    cameraDistanceThreshold = 100;
    for (const ElementRef look : {camCrossPath, camTempleLeftEnter, camTempleRightEnter, camTempleMiddleEnter})
        look->cameraType = CameraType::LookX100;
    for (const ElementRef look : {camCrossRightFoward, camCrossLeftFoward}) look->cameraType = CameraType::LookX50;
    setVisible({templeLeft_Laser, templeLeft_LaserRear, templeRight_Laser, templeRight_LaserRear, templeLeft_LaserRear2,
                templeRight_LaserRear2, zadnji, templeMiddleEnterZoom},
               false);
    wayOut.init();
    setUsable({Portal, note3, note2}, false);
    wheelLid->dragPriority = true;
    initJigsawBoards();
    for (const ElementRef circle : {CircleLeft, CircleRight})
        setElementAxis(circle, Vector3::forward, RepeatMode::Repeat);
    for (const ElementRef sensor : {sensorLeft, sensorRight}) sensor->animateMaterialTo = -0.5f;
    setElementAxis(wheelLid, Vector3::right, RepeatMode::Clamp, -0.92f, 0);
    setElementAxis(valveLeft, Vector3::down, RepeatMode::Clamp, -0.92f, 0);
    setElementAxis(valveRight, Vector3::right, RepeatMode::Clamp, -0.92f, 0);
    findEffects();
    initSounds();
    initWalks(walks);
    noteRock->soundActivate = once(AudioLib::stoneDrop);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) {
    // The starts never change in play.
    const auto starts = std::pair{state.puzzleJigRightStart, state.puzzleJigMiddleStart};
    counted(archive, state.puzzleJigRightStart, 0, 3);
    counted(archive, state.puzzleJigMiddleStart, 0, 3);
    archive.require(starts == std::pair{state.puzzleJigRightStart, state.puzzleJigMiddleStart}, "a start has changed");
    archive.range(state.numb, 0, 3);
    archive.optionalMember(state.currentCamera, viewpoints());
    archive(state.connectTwoFirstUnstampedPosition);
    const Elements points = connectPoints();
    archive.optionalMember(state.connectTwoFirst, points);
    archive.optionalMember(state.connectTwoSecond, points);
    archive.optionalIndex(state.connectTwoFirstIndex, 10);
    archive.optionalIndex(state.connectTwoSecondIndex, 10);
    requireSelected(archive, state.connectTwoFirst, state.connectTwoFirstIndex);
    requireSelected(archive, state.connectTwoSecond, state.connectTwoSecondIndex);
    counted(archive, state.puzzleConnectLeftCurrent, 0, 1);
    counted(archive, state.puzzleConnectMiddleCurrent, 0, 1);
    counted(archive, state.puzzleConnectRightCurrent, 0, 1);
    archive(state.intersectionPoint, state.lastMove);
    counted(archive, state.solvedLaserCircles, 0, 1);
}

}  // namespace vellaro::Level35
