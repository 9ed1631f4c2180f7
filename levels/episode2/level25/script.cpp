// The stepped pyramid in the water. Bridges lead past three columns that turn its floors to where a climb up its front
// begins. Each floor that faces the climb with its doorway can be entered, and each holds a board that is laid out
// picture by picture, one for each rest of its slider, as a hint panel shows them. The first floor's board uncovers the
// column that turns the top level; the second and third floors' raise the two gate keys. With both keys in, the door
// at the top opens on stairs down to a row of rooms, where two machines, each completed with its centre piece, turn
// their room's gravity over. Above the second lies the portal, whose key a handle raises.
//
// The second floor held just off its rest, with the others at rest, opens the cover of the third note.
#include <utility>

#include "levels/common/particles.h"
#include "levels/episode2/level25/script.h"

namespace vellaro::Level25 {
namespace {

const Quests quests{"SolveFloor1Puzzle",
                    "MoveRotator4",
                    "GetKey1",
                    "GetKey2",
                    "UseKey",
                    "GetPortalKey",
                    "UseGravityMachine1Piece",
                    "UseGravitymachine2Piece",
                    "UsePortalKey"};

const ItemTransformOffset centerPieceInSlot{-0.01f, 0.02f, 0, -1.663f, -94.715f, -24.336f, 11.903f};
const ItemTransformOffset gateKeyInSlot{0, 0, 0, -28.3f, 203.48f, -28.64f, 14};
const ItemTransformOffset portalKeyInSlot{0, 0, 0, 25.185f, -119.876f, -69.019f, 17};

// The key goes in where the finger is let go; only the front energy leads through. The back energy shows with the
// front one, and the level does that itself.
const GatePortal wayOut{.gate = Portal,
                        .energy = prednji,
                        .keyTarget = portalKeyHit,
                        .keyPlaced = item_portalKeyPlaced,
                        .cameraThrough = camPortalFinish,
                        .keyItem = Key,
                        .quest = "UsePortalKey",
                        .targetIsHit = true,
                        .entrance = prednji};

const Zoom outsideZooms[] = {
    {column1Zoom, camColumn1},
    {leftBridgeZoom, camLeftBridgeAcross, {camLeftbridge}, 1.5f},
    {rightBridgeZoom, camColumn2, {}, 1.5f},
    {column3Zoom, camColumn3},
    {templeInFrontZoom, camInfrontTemple, {}, 2},
};

const Zoom floorZooms[] = {
    {floor1InsideLeftZoom, camTempleFloor1InsideLeft},   {floor1InsideMiddleZoom, camTempleFloor1InsideColumn},
    {floor1InsideRightZoom, camTempleFloor1InsideRight}, {floor2InsideLeftZoom, camTempleFloor2InsideLeft},
    {floor2InsideMidZoom, camTempleFloor2InsideMidKey},  {floor2InsideRightZoom, camTempleFloor2InsideRight},
    {floor3InsideLeftZoom, camTempleFloor3InsideLeft},   {floor3InsideMiddleZoom, camTempleFloor3InsideMidKey},
    {floor3InsideRightZoom, camTempleFloor3InsideRight},
};

const Zoom gravityRoomZooms[] = {
    {gravityRoom1Zoom, camGravityRoom1, {cam1GravityRoomHelp2}},
    {gravityRoom5Zoom, cam1GravityRoom5},
    {gravityRoom8BackZoom, cam1GravityRoom5},
    {gravityRoom4BackZoom, cam1GravityRoom5, {cam1GravityRoomHelpLeft5}},
    {gravityRoom3Zoom, cam1GravityRoom3, {cam2GravityRoom2}},
    {gravityRoom4Zoom, cam1GravityRoom4, {cam1GravityRoomHelpLeft5}},
    {gravityRoom8Zoom, cam1GravityRoom8},
    {gravityRoom6Zoom, cam1GravityRoom6, {cam1GravityRoomHelpRight5}},
    {gravityRoom7Zoom, cam3GravityRoom4, {cam2GravityRoom4Via}},
    {gravityRoom9Zoom, camGravityRoom9, {cam3GravityRoom8}},
    {portalZoom, camPortal},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::grassWalk},
    {camMain, camColumn2, AudioLib::stoneGrassRun},
    {camMain, camLeftBridgeAcross, AudioLib::stoneGrassRun},
    {camLeftBridgeAcross, camColumn3, AudioLib::stoneWalk},
    {camLeftBridgeAcross, camInfrontTemple, AudioLib::stoneWalk},
    {camInfrontTemple, camTempleFloor2InsideMid, AudioLib::stoneRun},
    {camTempleFloor2InsideMid, camTempleFloor2InsideMidKey, AudioLib::stoneWalk},
    {camTempleFloor2InsideMid, camTempleFloor2InsideLeft, AudioLib::stoneWalk},
    {camTempleFloor2InsideMid, camTempleFloor2InsideRight, AudioLib::stoneWalk},
    {camInfrontTemple, camTempleFloor1InsideMid, AudioLib::stoneRun},
    {camTempleFloor1InsideMid, camTempleFloor1InsideLeft, AudioLib::stoneWalk},
    {camColumn3, camTempleTopLevel, AudioLib::stoneWalk},
    {camInfrontTemple, camTempleTopLevel, AudioLib::stoneWalk},
    {camTempleTopLevel, cam1GravityRoom2, AudioLib::stoneRun},
    {cam1GravityRoom2, cam1GravityRoom3, AudioLib::stoneRun},
    {cam1GravityRoom2, camGravityRoom1, AudioLib::stoneRun},
    {cam1GravityRoom2, cam1GravityRoom5, AudioLib::stoneRun},
    {cam1GravityRoom5, cam1GravityRoom4, AudioLib::stoneRun},
    {cam1GravityRoom5, cam1GravityRoom6, AudioLib::stoneRun},
    {cam1GravityRoom5, cam1GravityRoom8, AudioLib::stoneRun},
    {cam2GravityRoom4, cam3GravityRoom4, AudioLib::stoneRun},
    {cam2GravityRoom8, camGravityRoom9, AudioLib::stoneRun},
    {camGravityRoom9, camPortal, AudioLib::stoneRun},
};

const Pickup pickups[] = {
    {item_portalKey, Key, "GetPortalKey"},
    {key1, GateKey1, "GetKey1"},
    {key2, GateKey2, "GetKey2"},
    {item_gravityMachinePiecePickup1, CenterPiece1},
    {item_gravityMachinePiecePickup2, CenterPiece2},
};

// A holder of the centre door and the key that it shows once one is put in. Either key fits either holder.
struct KeyHolder {
    SceneElement holder, placed;
};
const KeyHolder keyHolders[] = {{keyHolderLeft, key1InPlace}, {keyHolderRight, key2InPlace}};

// The handle is pulled to the left, and a full pull is a unit and a third.
constexpr float handleDrag = -0.75f;
constexpr float handlePulled = 0.1f, riserRise = 0.3f, riserUp = 0.5f;
constexpr float keysTurned = 0.9f;
// The centre pieces turn half a turn a second while their machine runs.
constexpr float pieceSpin = 0.5f;
constexpr float buttonRun = 2, stonesRun = 2;

// A gravity machine, its room's two views and what it moves. Its button for normal gravity starts it, the one for
// reversed gravity stops it, and each works once the centre piece has raised the stone in front of it.
struct Machine {
    SceneElement normal, reverse, normalGate, reverseGate;
    SceneElement centrePosition, pieceShown;
    Array<SceneElement, 2> pieces;
    int piece;
    SceneElement normalView, reversedView;
    List<SceneElement> stones;
    Array<Handle<ParticleSystem>, 2> Effects::*particles;
    bool State::*enabled;
    bool State::*firstStart;
    const char* quest;
    // The second machine also runs the waterfalls and lowers the ceiling's doors.
    bool turnsTheWater;
};
const Machine machines[] = {
    {gravityMachine1ButtonNormal,
     gravityMachine1ButtonReverse,
     gravityMachine1ButtonReveal1,
     gravityMachine1ButtonReveal2,
     gravityMachine1CenterPiecePosition,
     gravityMachine1CenterPiece2,
     {gravityMachine1CenterPiece1, gravityMachine1CenterPiece2},
     CenterPiece1,
     cam1GravityRoom4,
     cam2GravityRoom4,
     {gravityStone1, gravityStone2, gravityStone3},
     &Effects::pParticlesOrange,
     &State::isGravMachine1Enabled,
     &State::pieceCheck,
     "UseGravityMachine1Piece",
     false},
    {gravityMachine2ButtonNormal,
     gravityMachine2ButtonReverse,
     gravityMachine2ButtonReveal1,
     gravityMachine2ButtonReveal2,
     gravityMachine2CenterPiecePosition,
     gravityMachine2CenterPiece2,
     {gravityMachine2CenterPiece1, gravityMachine2CenterPiece2},
     CenterPiece2,
     cam1GravityRoom8,
     cam2GravityRoom8,
     {gravityStone4, gravityStone5},
     &Effects::pParticlesRed,
     &State::isGravMachine2Enabled,
     &State::pieceCheckTwo,
     "UseGravitymachine2Piece",
     true},
};

bool running(const Machine& machine) { return state.*machine.enabled; }

void flipButtons(const Machine& machine) {
    for (const ElementRef button : {machine.normal.get(), machine.reverse.get()})
        stampNow(button, button->current < 0.5f ? buttonRun : -buttonRun);
}

void setWaterfalls(bool running) {
    effects.waterfall1->setActive(running);
    effects.waterfall2->setActive(running);
}

// The machine's sparks and, for the second, its waterfalls run exactly while it does: no save knows of them, so a
// restored running machine starts them again here.
void keepEffects(const Machine& machine) {
    for (const Handle<ParticleSystem>& particles : effects.*machine.particles) {
        if (running(machine) && !particles->isPlaying()) particles->play();
        if (!running(machine) && particles->isPlaying()) particles->stop();
    }
    if (machine.turnsTheWater) setWaterfalls(running(machine));
}

// The room's gravity turns over: the view goes to the reversed one and the stones go to the ceiling.
void startMachine(const Machine& machine) {
    AudioPlayer::play2D(once(AudioLib::gravityStart));
    state.*machine.enabled = true;
    pushCamera(machine.reversedView);
    flipButtons(machine);
    for (const ElementRef stone : machine.stones) stampNow(stone, stonesRun);
    if (machine.turnsTheWater) {
        setWaterfalls(true);
        for (const ElementRef door : cellinngDoorList) stampNow(door, -1);
    }
    if (std::exchange(state.*machine.firstStart, false)) solveQuest(machine.quest);
    keepEffects(machine);
}

void stopMachine(const Machine& machine) {
    AudioPlayer::play2D(once(AudioLib::gravityEnd));
    state.*machine.enabled = false;
    replaceCamera(machine.normalView);
    popCamera();
    flipButtons(machine);
    for (const ElementRef stone : machine.stones) stampNow(stone, -stonesRun);
    if (machine.turnsTheWater) {
        setWaterfalls(false);
        for (const ElementRef door : cellinngDoorList) stampNow(door, 1);
    }
    keepEffects(machine);
}

// Each button acts only in the state that it switches from: one pressed again does nothing.
void switchMachine(const Machine& machine) {
    if (machine.normal->focused && wasStamped(machine.normalGate) && !running(machine)) startMachine(machine);
    if (machine.reverse->focused && wasStamped(machine.reverseGate) && running(machine)) stopMachine(machine);
}

void placeCentrePiece(const Machine& machine) {
    if (!machine.centrePosition->hit || !usingItem(machine.piece)) return;
    removeUsedItem();
    stampNow(machine.normalGate);
    stampNow(machine.reverseGate);
    machine.pieceShown->visible = true;
}

void spinCentrePieces(const Machine& machine) {
    if (!running(machine)) return;
    for (const ElementRef piece : machine.pieces) stateOffset(piece, LevelTime::deltaTime * pieceSpin, true);
}

bool usingGateKey() { return usingItem(GateKey1) || usingItem(GateKey2); }

// A holder takes a key only while it is empty, so that the second key always goes to the other one.
void placeGateKey() {
    for (const KeyHolder& place : keyHolders) {
        if (!place.holder->hit || !usingGateKey() || place.placed->visible) continue;
        removeUsedItem();
        place.placed->visible = true;
        if (!key1InPlace->visible || !key2InPlace->visible) return;
        stampNow(key1InPlace);
        stampNow(key2InPlace);
        solveQuest("UseKey");
        return;
    }
}

void openCentreDoor() {
    if (key1InPlace->current <= keysTurned || key2InPlace->current <= keysTurned) return;
    if (!stampNow(doorPyramidCenter)) return;
    showActionCamera(camTempleTopLevel, 0.4f, 0, 0.5f);
    effects.pFallingSand->play();
}

void goDownstairs() {
    if (!insideTopFloorZoom->focused || !wasStamped(doorPyramidCenter)) return;
    pushCamera(cam1GravityRoom2,
               {.via = {camTempleTopFloorDownstairsInside, camTempleTopFloorUpstairsInside}, .speed = 0.85f});
}

void pullHandle(bool commit) {
    if (handle->focused) stateOffset(handle, difference.x * handleDrag, commit);
}

// Once pulled, the handle raises the portal key's riser; half way up it rises the rest by itself.
void raisePortalKey() {
    if (handle->current > handlePulled) stateOffset(portalKeyRiser, LevelTime::deltaTime * riserRise, true);
    if (portalKeyRiser->current <= riserUp || !handle->usable) return;
    stampNow(portalKeyRiser);
    handle->usable = false;
    item_portalKey->usable = true;
}

void openPortal() {
    if (!wayOut.tap()) return;
    zadnji->visible = true;
    Portal->usable = true;
}

void drag(InteractionEventType type) {
    const bool commit = type == DragEnd;
    if (anySliderFocused()) {
        dragSliders(commit);
    } else {
        dragRotators();
    }
    pullHandle(commit);
}

void tap() {
    followZooms(outsideZooms);
    climb();
    followZooms(floorZooms);
    goDownstairs();
    followZooms(gravityRoomZooms);
    openPortal();
    takePickups(pickups);
    placeGateKey();
    for (const Machine& machine : machines) placeCentrePiece(machine);
    for (const Machine& machine : machines) switchMachine(machine);
    celingPortalPools->visible = running(machines[0]) || running(machines[1]);
    tapFloorBoards();
}

bool reversedRoomInView() {
    return !cameraStack.empty() && contains(Elements{cam2GravityRoom4, cam2GravityRoom8}, getCurrentCamera());
}

void update() {
    updateRotations();
    for (const Machine& machine : machines) spinCentrePieces(machine);
    state.reversedRoom.keep(reversedRoomInView());
    raisePortalKey();
    ShowNextHint();
    settleSliders();
    openCentreDoor();
    holdSecret();
    for (const Machine& machine : machines) keepEffects(machine);
    wayOut.update();
}

void initSounds() {
    for (const Machine& machine : machines) {
        machine.normal->soundActivate = once(AudioLib::stoneClick);
        machine.reverse->soundActivate = once(AudioLib::stoneClick);
        machine.pieceShown->soundActivate = once(AudioLib::stoneClick);
        machine.normalGate->soundSlide = looping(AudioLib::stoneSlide);
    }
    Portal->soundLoop = looping(AudioLib::portalAmbience);
    prednji->soundActivate = once(AudioLib::portalOpen);
    floor1ColumnRevealer->soundSlide = looping(AudioLib::hugeStoneSlide);
    level2KeyRiser->soundSlide = looping(AudioLib::stoneCaseSlide);
    level3KeyRiser->soundSlide = looping(AudioLib::stoneCaseSlide);
    key1InPlace->soundActivate = once(AudioLib::stoneScrew);
    key2InPlace->soundActivate = once(AudioLib::stoneScrew);
    doorPyramidCenter->soundSlide = looping(AudioLib::hugeStoneSlide);
    portalKeyRiser->soundSlide = looping(AudioLib::stoneCaseSlide);
    handle->soundSlide = looping(AudioLib::lever, 0.6f);
}

void findEffects() {
    effects.pParticlesOrange = {stoppedParticles("L25ParticlesOrange1"), stoppedParticles("L25ParticlesOrange2")};
    effects.pParticlesRed = {stoppedParticles("L25ParticlesRed1"), stoppedParticles("L25ParticlesRed2")};
    effects.pFallingSand = stoppedParticles("FallingSand");
}

// A table of layouts as the level made it: the count of its rows, then each row's length and its cells, 0 or 1.
void layouts(Archive& archive, Layouts& table) {
    int rows = table.size();
    archive.fixed(rows);
    for (Layout& row : table) {
        int length = row.size();
        archive.fixed(length);
        archive.items(row);
        archive.requireRange(row, 0, 1);
    }
}

void turns(Archive& archive, Turns& levels) {
    int count = levels.size();
    archive.fixed(count);
    archive.items(levels);
}

}  // namespace

void init() {
    objects.initLevel();
    initItems({{"CenterPiece1", item_gravityMachinePiecePickup1, centerPieceInSlot},
               {"CenterPiece2", item_gravityMachinePiecePickup2, centerPieceInSlot},
               {"GateKey1", key1, gateKeyInSlot},
               {"GateKey2", key2, gateKeyInSlot},
               {"Key", item_portalKey, portalKeyInSlot}});
    initQuests(quests);
    state = {};
    cameraDistanceThreshold = 100;
    for (const ElementRef look : {camTempleFloor1InsideMid, camTempleFloor2InsideMid, camTempleFloor3InsideMid,
                                  cam1GravityRoom2, cam1GravityRoom5})
        look->cameraType = CameraType::LookX50;
    for (const ElementRef look : {cam1GravityRoom4, cam2GravityRoom4, cam1GravityRoom8, cam2GravityRoom8})
        look->cameraType = CameraType::LookX360;
    effects.waterfall1 = GameObject::find("Waterfall35 (2)");
    effects.waterfall2 = GameObject::find("Waterfall35 (3)");
    setWaterfalls(false);
    setVisible({key1InPlace, key2InPlace, gravityMachine2CenterPiece2, gravityMachine1CenterPiece2}, false);
    setUsable({floor1InsideMiddleZoom, floor2InsideMidZoom, floor3InsideMiddleZoom}, false);
    for (const ElementRef piece : {gravityMachine1CenterPiece1, gravityMachine1CenterPiece2,
                                   gravityMachine2CenterPiece1, gravityMachine2CenterPiece2})
        piece->repeatMode = RepeatMode::Repeat;
    setUsable({key1, key2, Portal, item_portalKey, note3}, false);
    wayOut.init();
    zadnji->visible = false;
    for (const Machine& machine : machines) {
        machine.normal->animateMaterialTo = 2;
        machine.reverse->animateMaterialTo = 2;
    }
    initFloorBoards();
    for (const ElementRef shown : floor3ActivePuzzleList) {
        stampNow(shown, 0);
        shown->animateMaterialTo = 2;
    }
    findEffects();
    initPyramid();
    for (const Machine& machine : machines) stampNow(machine.reverse, buttonRun);
    initBars();
    initSounds();
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) {
    layouts(archive, state.floor1BoardLayouts);
    layouts(archive, state.floor2BoardLayouts);
    layouts(archive, state.floor3BoardLayouts);
    archive(state.lastSliderTargetPos, state.handleMovingRight, state.isGravMachine1Enabled,
            state.isGravMachine2Enabled, state.pieceCheck, state.pieceCheckTwo);
    turns(archive, state.templeRotationTarget);
    turns(archive, state.templeRotationCurrent);
    archive(state.timer);
    archive.require(state.timer == idleTimer || state.timer >= 0, "the hold began before the level");
    // A machine's first start solves its quest, so a running machine has had it.
    archive.require(!state.isGravMachine1Enabled || !state.pieceCheck, "a machine runs that never started");
    archive.require(!state.isGravMachine2Enabled || !state.pieceCheckTwo, "a machine runs that never started");
}

}  // namespace vellaro::Level25
