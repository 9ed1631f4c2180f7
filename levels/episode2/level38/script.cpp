// The tower of dominoes. Two chains of stones, each set off by a tap on its first, press the two buttons that open the
// tower's door. Inside, steps climb from floor to floor; on four floors a pair of standing slabs bars the way, and a
// small domino on the first slab knocks them over once its cover has opened: on floors 1, 2 and 4 when the floor's
// rotation window is solved, on floor 5 when a lid is wheeled open. At the top a lever held over opens the inner door
// and lets the portal key drop; a cover dragged up frees the right key and the double window the left; both keys set
// into the top bridge free the last domino, which opens the portal room.
//
// The second note lies under a rock. The third is behind a lid in the portal room, which opens while the two sliding
// cubes there rest on their marks.
#include <algorithm>

#include "levels/common/particles.h"
#include "levels/episode2/level38/script.h"
#include "puzzles/common/records.h"

namespace vellaro::Level38 {
namespace {

const Quests quests{"OpenDominoDoor", "OpenFirstFloor", "OpenSecondFloor", "OpenFourthFloor", "OpenFifthFloor",
                    "GetPortalKey",   "GetKey1",        "GetKey2",         "OpenPortalRoom",  "UsePortalKey"};

const ItemTransformOffset keyInSlot{0, 0, 0, -136.21f, 17.54f, -27.42f, 35};
const ItemTransformOffset portalKeyInSlot{0, 0, 0, -20, -36, -50, 13};

// The gate is gone through by its energy, on either face.
const GatePortal wayOut = throughEitherFace(
    {Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish}, Key, "UsePortalKey");

const Zoom zooms[] = {
    {betweenDominosZoom, camBetweenDominos},
    {doorMainOutZoom, camDoorMainOut},
    {step1Zoom, camStep1},
    {window1Zoom, camWindow1},
    {window2Zoom, camWindow2},
    {step4Zoom, camStep4, {camStep4Via1}},
    {window4Zoom, camWindow4},
    {window5Zoom, camWindow5},
    {dominoLeftZoom, camPushLeft},
    {dominoRightZoom, camPushRight},
    {towerDoorInsideTopZoom, camTowerDoorInsideTop},
    {topOutsideZoom, camTopOutside},
    {topMiddleZoom, camTopMiddle},
    {topLeftZoom, camLeftInside},
    {topMiddleFrontZoom, camTopMiddleDoor, {camTopMiddleDoorVia1}, 0.6f},
    {leftInsideLeftZoom, camLeftInsideLeft},
    {leftInsideRightZoom, camLeftInsideRight},
    {leftInsideMiddleZoom, camLeftInsideMiddle},
    {rightKey, camRightInsideMiddle},
    {topRightZoom, camRightInside},
    {rightInsideMiddleZoom, camRightInsideMiddle},
    {topMiddleDoorZoom, camMiddleInside},
};

// A flight of steps up past a floor's slabs: while they still stand, or are still falling, the tap shows them instead.
struct Climb {
    SceneElement target, camera, via, from, firstDoor, doorView;
};
const Climb climbs[] = {
    {step2Zoom, camStep2, camStep2Via1, camStep1, w1d1, camW1D1},
    {step3Zoom, camStep3, camStep3Via1, camStep2, w2d1, camW2D1},
    {step5Zoom, camStep5, camStep5Via1, camStep4, w4d1, camW4D1},
    {step6Zoom, camStep6, camStep6Via1, camStep5, w5d1, camW5D1},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::grassWalk},
    {camMain, camBetweenDominos, AudioLib::grassWalk},
    {camBetweenDominos, camDoorMainOut, AudioLib::grassWalk},
    {camBetweenDominos, camPushLeft, AudioLib::stoneGrassWalk},
    {camBetweenDominos, camPushRight, AudioLib::stoneGrassWalk},
    {camDoorMainOut, camTowerEnter, AudioLib::stoneGrassWalk},
    {camTowerEnter, camStep1, AudioLib::stoneWalk},
    {camStep1, camWindow1, AudioLib::stoneWalk},
    {camStep1, camW1D1, AudioLib::stoneWalk},
    {camW1D1, camStep2, AudioLib::stoneWalk},
    {camStep2, camWindow2, AudioLib::stoneWalk},
    {camStep2, camW2D1, AudioLib::stoneWalk},
    {camW2D1, camStep3, AudioLib::stoneWalk},
    {camStep3, camStep4, AudioLib::stoneWalk},
    {camStep4, camWindow4, AudioLib::stoneWalk},
    {camStep4, camW4D1, AudioLib::stoneWalk},
    {camW4D1, camStep5, AudioLib::stoneWalk},
    {camStep5, camWindow5, AudioLib::stoneWalk},
    {camStep5, camW5D1, AudioLib::stoneWalk},
    {camW5D1, camStep6, AudioLib::stoneWalk},
    {camStep6, camTowerDoorInsideTop, AudioLib::stoneGrassWalk},
    {camTowerDoorInsideTop, camTopOutside, AudioLib::stoneWalk},
    {camTopOutside, camTopMiddle, AudioLib::stoneRun},
    {camTopMiddle, camLeftInside, AudioLib::stoneRun},
    {camLeftInside, camLeftInsideLeft, AudioLib::stoneWalk},
    {camLeftInside, camLeftInsideRight, AudioLib::stoneWalk},
    {camTopMiddle, camRightInside, AudioLib::stoneRun},
    {camTopMiddle, camTopMiddleDoor, AudioLib::stoneWalk},
    {camTopMiddleDoor, camMiddleInside, AudioLib::stoneWalk},
};

// A chain of dominoes at the foot of the tower, the delay of each stone after the first, and the button it falls on.
struct Chain {
    const SceneList* stones;
    SceneElement first, actionView, button;
    Handle<ParticleSystem> Effects::*sand;
    bool shakes;
};
// The left chain begins with dom1, which stands among the right chain's stones in the scene's tree.
const Chain chains[] = {
    {&domList, dom1, camActionleft, leftDominoTargetButton, &Effects::pParticlesSand1, true},
    {&domrList, domr1, camActionRight, rightDominoTargetButton, &Effects::pParticlesSand2, false},
};
constexpr float chainDelays[] = {0, 0.2f, 0.4f, 0.7f, 1, 1.4f};

// A floor's way up: its window opens the cover of the small domino, which knocks the floor's two slabs over.
struct FloorWindow {
    // The ring that opens it, or -1 for the wheeled lid.
    int ring;
    SceneElement actionView;
    float actionDelay;
    SceneElement cover;
    float coverDelay;
    SceneElement push, unblocker, firstDoor, secondDoor;
    const char* quest;
    SceneElement doorView;
    bool State::*sandStarted;
    Handle<ParticleSystem> Effects::*sand;
};
const FloorWindow floorWindows[] = {
    {0, camWindow1Action, 0.5f, w1dominoCover, 0.75f, w1dominoPush, w1DominoUnblock, w1d1, w1d2, "OpenFirstFloor",
     camW1D1, &State::dominoCheck1, &Effects::pParticlesSand4},
    {1, camWindow2Action, 0.75f, w2dominoCover, 0.75f, w2dominoPush, w2DominoUnblock, w2d1, w2d2, "OpenSecondFloor",
     camW2D1, &State::dominoCheck2, &Effects::pParticlesSand5},
    {2, camWindow4Action, 0.75f, w4dominoCover, 1, w4dominoPush, w3DominoUnblock, w4d1, w4d2, "OpenFourthFloor",
     camW4D1, &State::dominoCheck3, &Effects::pParticlesSand6},
    {-1, camWindow5Action, 0.75f, w5dominoCover, 1, w5dominoPush, w4DominoUnblock, w5d1, w5d2, "OpenFifthFloor",
     camW5D1, &State::dominoCheck4, &Effects::pParticlesSand7},
};

// A push let go of past here goes over by itself.
constexpr float pushedOver = 0.7f;
// The lever moves the inner door this much of its way a second for each unit that it is held over.
constexpr float leverRate = 0.3f;

void initSounds() {
    const Reach buttons{60, 100}, mainDoor{70, 150};
    note3Lid->soundSlide = once(AudioLib::stoneCaseSlide);
    for (const ElementRef button : {leftDominoTargetButton, rightDominoTargetButton})
        button->soundSlide = once(AudioLib::stoneCaseSlide, 1, buttons);
    for (const ElementRef first : {dom1, domr1}) first->soundActivate = once(AudioLib::hugeStonesDomino6);
    for (const ElementRef slab : {w1d1, w2d1, w4d1, w5d1}) slab->soundActivate = once(AudioLib::hugeStonesDomino2);
    doorMainOut->soundSlide = once(AudioLib::hugeStoneSlide, 1, mainDoor);
    for (const ElementRef stone :
         {w1dominoCover, w1dominoPush, w2dominoCover, w2dominoPush, w4dominoCover, w4dominoPush, w5dominoCover,
          w5dominoPush, leverTopDoor, topDominoCover, topDominoPush})
        stone->soundSlide = once(AudioLib::stoneSlide);
    for (const ElementRef case_ :
         {w1DominoUnblock, w2DominoUnblock, w3DominoUnblock, w4DominoUnblock, leftKeyCover, rightKeyCover})
        case_->soundSlide = once(AudioLib::stoneCaseSlide);
    towerDoorInsideTop->soundSlide = once(AudioLib::hugeStoneSlide);
    for (const ElementRef placed : {keyOnePlaced, keyTwoPlaced}) placed->soundActivate = once(AudioLib::stoneScrew);
    topDomino1->soundActivate = once(AudioLib::hugeStonesDomino3);
    wheelLid->soundSlide = looping(AudioLib::stoneSlide);
    item_portalKey->soundActivate = once(AudioLib::stoneDrop);
}

void findEffects() {
    effects.pParticlesSand1 = findParticles("FallingSand2");
    effects.pParticlesSand2 = findParticles("FallingSand2 (1)");
    effects.pParticlesSand4 = findParticles("FallingSand2 (3)");
    effects.pParticlesSand5 = findParticles("FallingSand2 (4)");
    effects.pParticlesSand6 = findParticles("FallingSand2 (5)");
    effects.pParticlesSand7 = findParticles("FallingSand2 (6)");
    effects.pParticlesSand8 = findParticles("FallingSand2 (7)");
}

// Drag and DragEnd
// -------------------------------------------------------------------------------------------------------

void pushDominoes(InteractionEventType type, bool commit) {
    for (const ElementRef push : state.dominoPushes) {
        if (!push->focused) continue;
        stateOffset(push, difference.y, commit);
        if (type == DragEnd && push->current > pushedOver) stampNow(push);
    }
}

void liftRightKeyCover(InteractionEventType type, bool commit) {
    if (!rightKeyCover->focused) return;
    stateOffset(rightKeyCover, 0.6f * difference.y, commit);
    if (type != DragEnd || rightKeyCover->current <= 0.75f) return;
    showActionCamera(camRightInsideMiddle, 0.2f, 0, 0.5f);
    stampNow(rightKeyCover);
    rightKeyCover->usable = false;
    rightKey->usable = true;
}

// The lid follows the turn of the finger round its hub, opening one way and closing the other, and nearly open it
// completes by itself.
void wheelLidOpen(InteractionEventType type) {
    if (!wheelLid->focused) return;
    const float turn = dragRotate(type, wheelLid, false, 1, 20);
    stateTowards(wheelLid, 1, -170 * turn, true, false);
    if (type == DragEnd && wheelLid->current > 0.9f) stampNow(wheelLid);
}

void drag(InteractionEventType type) {
    const bool commit = type == DragEnd;
    if (leverTopDoor->focused) stateOffset(leverTopDoor, 1.5f * difference.y, commit);
    pushDominoes(type, commit);
    if (cubeLeft->focused) stateOffset(cubeLeft, difference.x, commit);
    liftRightKeyCover(type, commit);
    wheelLidOpen(type);
    if (cubeRight->focused) stateOffset(cubeRight, -difference.x, commit);
}

// Up
// ---------------------------------------------------------------------------------------------------------------------

void climb(const Climb& steps) {
    if (!steps.target->focused) return;
    if (!wasStamped(steps.firstDoor) || isAnimating(steps.firstDoor)) return pushCamera(steps.doorView);
    pushCamera(steps.camera, {.via = isAt(steps.from) ? Elements{steps.via} : Elements{}});
}

void takeKeys() {
    if (portalKey->focused && wasStamped(item_portalKey)) {
        takeItem(item_portalKey, Key, true, true);
        solveQuest("GetPortalKey");
        portalKey->usable = false;
    }
    if (leftKey->focused && wasStamped(leftKeyCover)) {
        takeItem(leftKey, LeftKey, true, true);
        solveQuest("GetKey1");
    }
    if (rightKey->focused && wasStamped(rightKeyCover)) {
        takeItem(rightKey, RightKey, true, true);
        solveQuest("GetKey2");
    }
}

// Either key fits either place of the top bridge.
void placeKeys() {
    if (!usingItem(LeftKey) && !usingItem(RightKey)) return;
    for (const auto& [place, placed] : {std::pair{keyOnePlacement, keyOnePlaced}, {keyTwoPlacement, keyTwoPlaced}}) {
        if (!place->hit) continue;
        placed->visible = true;
        place->usable = false;
        removeUsedItem();
        return;
    }
}

// With both keys in, they screw home and the last domino's cover opens.
void freeTopDomino() {
    if (!keyOnePlaced->visible || !keyTwoPlaced->visible || wasStamped(topDominoCover)) return;
    stampNow(keyTwoPlaced);
    stampNow(keyOnePlaced);
    topDominoPush->usable = true;
    stampNow(topDominoCover, 1, 0.5f);
    showActionCamera(camTopMiddleAction, 1.5f, 0, 0.5f);
}

void tap() {
    followZooms(zooms);
    if (towerEnterZoom->focused && wasStamped(doorMainOut)) pushCamera(camTowerEnter);
    for (const Climb& steps : climbs) climb(steps);
    if (noteRock->focused) {
        stampNow(noteRock);
        note2->usable = true;
    }
    takeKeys();
    placeKeys();
    freeTopDomino();
    if (wayOut.tap()) Portal->usable = true;
}

// Update
// -----------------------------------------------------------------------------------------------------------------

void openMainDoor() {
    if (dom1->usable || domr1->usable || !stampNow(doorMainOut, 1, 1.6f)) return;
    solveQuest("OpenDominoDoor");
}

// Every frame of the press on the first stone: the stamps take only in the first.
void setOffChain(const Chain& chain) {
    if (!chain.first->focused) return;
    chain.first->usable = false;
    showActionCamera(chain.actionView, 1.8f, 0, 0.5f);
    for (int i = 0; i < chain.stones->size(); ++i) stampNow((*chain.stones)[i], 1, chainDelays[i]);
    (effects.*chain.sand)->play();
    stampNow(chain.button, 1, 1.4f);
    if (chain.shakes) shakeCamera(0.1f);
}

bool windowOpens(const FloorWindow& floor) {
    return floor.ring == -1 ? wasStamped(wheelLid) : state.contexts[floor.ring].isFinished;
}

void openFloor(const FloorWindow& floor) {
    if (windowOpens(floor) && !wasStamped(floor.cover)) {
        showActionCamera(floor.actionView, 2, floor.actionDelay, 0.5f);
        stampNow(floor.cover, 1, floor.coverDelay);
        floor.push->usable = true;
    }
    if (floor.push->current > 0.9f && wasStamped(floor.push) && !wasStamped(floor.unblocker)) {
        stampNow(floor.unblocker);
        stampNow(floor.firstDoor, 1, 0.2f);
        stampNow(floor.secondDoor, 1, 0.5f);
        solveQuest(floor.quest);
        showActionCamera(floor.doorView, 0.4f, 0, 0.5f);
    }
    if (wasStamped(floor.push) && !(state.*floor.sandStarted)) {
        state.*floor.sandStarted = true;
        (effects.*floor.sand)->play();
    }
}

void openLeftKeyCover() {
    if (!state.contexts[3].isFinished || !state.contexts[4].isFinished || wasStamped(leftKeyCover)) return;
    stampNow(leftKeyCover, 1, 0.75f);
    showActionCamera(camLeftInsideRightAction, 2, 0.75f, 0.5f);
}

// Held over, the lever opens the inner door as far as it is pushed; let go, it springs back, and a door past 0.7 then
// completes its way.
void workTopLever() {
    const float step = LevelTime::deltaTime;
    if (leverTopDoor->focused) {
        if (leverTopDoor->current <= 0 || wasStamped(towerDoorInsideTop)) return;
        stateOffset(towerDoorInsideTop, leverTopDoor->current * leverRate * step, true);
        if (towerDoorInsideTop->current > 0.01f && !wasStamped(item_portalKey)) stampNow(item_portalKey);
        return;
    }
    if (!wasStamped(towerDoorInsideTop) || towerDoorInsideTop->current > 0.85f)
        stateOffset(leverTopDoor, -2 * std::max(0.1f, leverTopDoor->current) * step, true);
    if (towerDoorInsideTop->current <= 0.7f || !stampNow(towerDoorInsideTop)) return;
    topOutsideZoom->usable = true;
    leverTopDoor->usable = false;
    showActionCamera(camTowerDoorInsideTop, 0.4f, 0, 0.5f);
}

void openPortalRoom() {
    if (!wasStamped(topDominoPush) || wasStamped(topDomino1)) return;
    for (const ElementRef slab : topDominoList) stampNow(slab, 1, 0.5f);
    topDominoPush->usable = false;
    solveQuest("OpenPortalRoom");
    topMiddleFrontZoom->usable = true;
    effects.pParticlesSand8->play();
    showActionCamera(camTopMiddle, 0.4f, 0, 0.5f);
}

void settleCubes() {
    for (const ElementRef cube : {cubeLeft, cubeRight}) {
        if (!cube->focused) moveTowardsHotspot(cube, *pickHotspot(cube, hotspots4), 2 * LevelTime::deltaTime);
    }
}

void openSecret() {
    if (wasStamped(note3Lid) || selectedHotspot(cubeLeft, hotspots4) != state.noteSecret[0] ||
        selectedHotspot(cubeRight, hotspots4) != state.noteSecret[1])
        return;
    stampNow(note3Lid);
    note3->usable = true;
    showActionCamera(camMiddleInside, 0.5f, 0, 0.5f);
}

void update() {
    openMainDoor();
    for (const Chain& chain : chains) setOffChain(chain);
    updateRotationPuzzle();
    for (const FloorWindow& floor : floorWindows) openFloor(floor);
    openLeftKeyCover();
    workTopLever();
    openPortalRoom();
    settleCubes();
    openSecret();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initItems(
        {{"RightKey", rightKey, keyInSlot}, {"LeftKey", leftKey, keyInSlot}, {"Key", item_portalKey, portalKeyInSlot}});
    note3->usable = false;
    initQuests(quests);
    state = State{};
    state.rotationTimestamp = LevelTime::time;
    initRotationContexts();
    state.dominoPushes = {w1dominoPush, w2dominoPush, w4dominoPush, w5dominoPush, topDominoPush};
    topDominoPush->dragPriority = true;
    setUsable({note2, w1dominoPush, w2dominoPush, w4dominoPush, w5dominoPush, topDominoPush, topOutsideZoom,
               topMiddleFrontZoom, Portal, rightKey},
              false);
    setVisible({keyOnePlaced, keyTwoPlaced}, false);
    wayOut.init();
    state.noteSecret = {2, 3};
    for (const ElementRef look : {camBetweenDominos, camTopMiddle}) look->cameraType = CameraType::LookX100;
    for (const ElementRef look : {camLeftInside, camRightInside}) look->cameraType = CameraType::LookX50;
    findEffects();
    initSounds();
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) {
    if (type == DragEnd || type == Up) releaseRotation();
    route(type, drag, tap, update);
}

// The pushes and the cubes' rests are the ones init made; the rings' records come last, with no count before them.
void block(Archive& archive) {
    archive.optionalIndex(state.currentContext, 4);
    archive(state.rotationTimestamp);
    sameArray(archive, state.dominoPushes);
    archive(state.dominoCheck1, state.dominoCheck2, state.dominoCheck3, state.dominoCheck4);
    sameArray(archive, state.noteSecret);
    for (RotationContext& context : state.contexts) archive(context);
}

}  // namespace vellaro::Level38
