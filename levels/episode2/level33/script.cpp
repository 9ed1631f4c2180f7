// The yard of the laser balls before a temple. Four balls stand in the sand, each with a laser that burns while its key
// slots hold quarter keys; turned from its own view, a ball aims its beam, and beams on the right targets raise the
// lids over what the level hides. The yard door and the temple's side doors hold boards of triangular tiles, put in
// order two at a time. Behind the left door a key turned in a box frees a quarter key, behind the right one two wheels
// do; with all four slots filled the middle ball gives up the gate's key, and the middle door is pushed open to the
// gate.
//
// The four balls aimed at one another in pairs open the cover of the third note.
#include <algorithm>

#include "levels/common/particles.h"
#include "levels/common/saved_arrays.h"
#include "levels/episode2/level33/script.h"

namespace vellaro::Level33 {
namespace {

const Quests quests{"SolveTrianglesFront", "GetQuarter4",      "GetLeftRoomKey",   "SolveTrianglesLeft",
                    "GetQuarter2",         "GetRightRoomKey1", "GetRightRoomKey2", "SolveTrianglesRight",
                    "GetQuarter3",         "GetPortalKey",     "OpenPortalDoor",   "UsePortalKey"};

const ItemTransformOffset laserKeyInSlot{0, 0, 0, 0, 0, 0, 15};
const ItemTransformOffset keyInSlot{0.02f, 0.2f, 0, 22.916f, 9.06f, -10.291f, 30.5f};
const ItemTransformOffset wheelInSlot{0, 0, 0, 33.3f, -230.2f, -138, 15};
const ItemTransformOffset portalKeyInSlot{0, 0, 0, 25.185f, -119.876f, -69.019f, 16.305f};

// The middle door is the way to the gate, whose key goes in where the finger is let go.
const GatePortal wayOut = throughEitherFace(
    {Portal, prednji, zadnji, portalKeyHit, item_portalKeyPlaced, camPortalFinish}, Item_Portal_Key, "UsePortalKey");

const Zoom zooms[] = {
    {ballAZoom, camBallA},
    {ballAFrontZoom, camBallAFront, {}, 1.5f},
    {ballBZoom, camBallB},
    {ballBFrontZoom, camBallBFront, {}, 1.5f},
    {ballCZoom, camBallC},
    {ballCFrontZoom, camBallCFront, {camBallCVia}, 1.5f},
    {ballDZoom, camBallD},
    {ballDFrontZoom, camBallDFront, {camLeftLaserVia}, 1.5f},
    {ballMiddleFrontZoom, camBallMiddleFront, {}, 1.5f},
    {templeFrontZoom, camTempleFront},
    {templeDoorLeftZoom, camTempleDoorLeft},
    {templeDoorLeftInsideZoom, camTempleDoorLeftInside},
    {templeDoorRightZoom, camTempleDoorRight},
    {templeDoorRightInsideZoom, camTempleDoorRightInside},
    {templeDoorMiddleZoom, camTempleDoorMiddle},
    {gateZoom, camGate},
    {goBackStartZoom, camMain, {}, 1.5f, true, true},
    {templeEnterZoom, camTempleEnter, {}, 1, false, true, 180},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::stoneGrassWalk},
    {camMain, camBallD, AudioLib::stoneWalk},
    {camMain, camBallC, AudioLib::stoneWalk},
    {camMain, camBallB, AudioLib::stoneWalk},
    {camMain, camBallA, AudioLib::stoneWalk},
    {camMain, camTempleFront, AudioLib::stoneGrassRun},
    {camBallD, camBallDFront, AudioLib::grassRun},
    {camBallC, camBallCFront, AudioLib::grassWalk},
    {camBallC, camBallMiddleFront, AudioLib::grassWalk},
    {camBallB, camBallMiddleFront, AudioLib::grassWalk},
    {camBallC, camBallBFront, AudioLib::grassWalk},
    {camBallB, camBallCFront, AudioLib::grassWalk},
    {camBallB, camBallBFront, AudioLib::grassWalk},
    {camBallB, camBallAFront, AudioLib::grassWalk},
    {camBallA, camBallAFront, AudioLib::grassWalk},
    {camBallA, camBallBFront, AudioLib::grassWalk},
    {camBallA, camBallMiddleFront, AudioLib::grassWalk},
    {camTempleFront, camTempleEnter, AudioLib::stoneWalk},
    {camTempleEnter, camTempleDoorMiddle, AudioLib::stoneWalk},
    {camTempleEnter, camTempleDoorLeft, AudioLib::stoneWalk},
    {camTempleEnter, camTempleDoorRight, AudioLib::stoneWalk},
    {camTempleDoorLeft, camTempleDoorLeftInside, AudioLib::stoneWalk},
    {camTempleDoorRight, camTempleDoorRightInside, AudioLib::stoneWalk},
};

// The middle door opens once let go of past 0.4, and then runs on by itself.
constexpr float doorPushed = 0.4f;
// The left box's key frees the box once turned past this; it then turns on by itself at 2 a second.
constexpr float keyTurned = 0.51f, keyRunsOn = 2;

void drag(InteractionEventType type) {
    const bool commit = type == DragEnd;
    if (CenterGate->focused) stateOffset(CenterGate, 0.5f * difference.y, commit);
    if (item_keyPlaced->focused) stateOffset(item_keyPlaced, difference.y - difference.x, commit);
}

// A pick-up whose quest closes whether or not the inventory had room; a later tap with room takes it.
void pickUp(SceneElement item, Items id, const char* quest) {
    if (!item->focused) return;
    takeItem(id);
    solveQuest(quest);
}

bool usingWheel() { return usingItem(Item_PuzzleKey1) || usingItem(Item_PuzzleKey2); }

// Either wheel goes into either socket; the first socket always shows the square one and the second the triangular.
void setWheel(SceneElement socket, SceneElement wheel) {
    if (!usingWheel() || !socket->hit) return;
    removeUsedItem();
    wheel->visible = true;
    stampNow(wheel);
    socket->usable = false;
    if (!item_wheelTriPlace->visible || !item_wheelSquarePlace->visible) return;
    showActionCamera(camTempleDoorRightInside, 0.2f, 0, 0.5f);
    stampNow(rightInsideBoxLid);
    item_laserKey3->usable = true;
}

void placeKey() {
    if (!usingItem(Item_Key) || !item_keyPlace->hit) return;
    item_keyPlaced->visible = true;
    item_keyPlace->visible = false;
    removeUsedItem();
}

void tap() {
    followZooms(zooms);
    tapBoards();
    if (wayOut.tap()) Portal->usable = true;
    pickUp(item_gateKeyPickup, Item_Portal_Key, "GetPortalKey");
    pickUp(item_keyPickup, Item_Key, "GetLeftRoomKey");
    placeKey();
    pickUp(item_wheelTriPickup, Item_PuzzleKey2, "GetRightRoomKey2");
    setWheel(hitter1, item_wheelSquarePlace);
    pickUp(item_wheelSquarePickup, Item_PuzzleKey1, "GetRightRoomKey1");
    setWheel(hitter2, item_wheelTriPlace);
    tapKeySlots();
}

void openMiddleDoor() {
    if (wasStamped(CenterGate)) CenterGate->usable = false;
    if (CenterGate->focused || CenterGate->commited <= doorPushed || !stampNow(CenterGate)) return;
    showActionCamera(camTempleDoorMiddleAction, 1, 0, 0.5f);
    solveQuest("OpenPortalDoor");
    effects.pParticlesSandUpstairs->play();
    gateZoom->visible = true;
}

void turnBoxKey() {
    if (item_keyPlaced->commited <= keyTurned || !stampNow(item_keyPlaced, keyRunsOn)) return;
    if (stampNow(leftInsideBoxLid)) item_laserKey2->usable = true;
    item_keyPlaced->usable = false;
}

void update() {
    openMiddleDoor();
    turnBoxKey();
    updateBoards();
    updateBalls();
    wayOut.update();
}

void initSounds() {
    const Reach lasers{300, 1000}, lidsReach{100, 200};
    waterfallGO1->soundLoop = once(AudioLib::waterfallLoop, 1, {30, 120});
    for (const ElementRef item :
         {item_wheelSquarePickup, item_wheelTriPickup, item_laserKey1, item_laserKey2, item_laserKey3, item_laserKey4})
        item->soundActivate = once(AudioLib::stoneClickShort);
    for (const ElementRef laser : {ballALaser, ballBLaser, ballCLaser, ballDLaser})
        laser->soundActivate = once(AudioLib::laserTurnOn, 0.5f, lasers);
    for (const ElementRef lid : {ballCLid, ballDLid, ballMiddleLid, ballBLid, ballALid})
        lid->soundSlide = once(AudioLib::stoneCaseSlide, 1, lidsReach);
    for (const ElementRef gate : {CenterGate, LeftGate, RightGate}) gate->soundSlide = once(AudioLib::hugeStoneSlide);
    for (const ElementRef lid : {note3Lid, leftInsideBoxLid, rightInsideBoxLid})
        lid->soundSlide = once(AudioLib::stoneCaseSlide);
    for (const ElementRef target : {ballAHit, ballBHitLeft, ballBHitRight, ballCHitLeft, ballCHitRight, ballDHitLeft,
                                    ballDHitRight, ballMiddleHit1, ballMiddleHit2, ballMiddleHit3, ballMiddleHit4})
        target->soundActivate = once(AudioLib::laserDetect, 1, lidsReach);
    for (const SceneList* board : {&LeftPuzzleList, &RightPuzzleList}) {
        for (const ElementRef tile : *board) tile->soundGrab = once(AudioLib::stoneClickShort);
    }
    item_keyPickup->soundSlide = looping(AudioLib::stoneSlide);
    item_keyPickup->soundActivate = once(AudioLib::stoneClick);
    for (const ElementRef wheel : {item_wheelSquarePlace, item_wheelTriPlace})
        wheel->soundActivate = once(AudioLib::stoneClick);
    doorYard->soundSlide = once(AudioLib::hugeStoneSlide);
    for (const ElementRef tile : midPuzzleList) tile->soundGrab = once(AudioLib::stoneClickShort);
}

void hideAtStart() {
    gateZoom->visible = false;
    setUsable({templeDoorLeftInsideZoom, templeDoorRightInsideZoom, templeEnterZoom}, false);
    item_laserKey1->visible = false;
    item_gateKeyPickup->usable = false;
    for (int i = 1; i < item_laserKeyList.size(); ++i) item_laserKeyList[i]->usable = false;
    setVisible(item_laserKeyPlacedList, false);
    item_laserKeyPlaced2->visible = true;
    state.laserKeySlots[1] = 1;
    setUsable({item_keyPickup, item_wheelSquarePickup, item_wheelTriPickup, Portal}, false);
    setVisible({prednji, zadnji, item_portalKeyPlaced}, false);
    setUsable({note3, hitter1, hitter2}, false);
    setVisible({item_wheelSquarePlace, item_wheelTriPlace, item_keyPlaced}, false);
}

void findEffects() {
    effects.pParticlesSandLeft = stoppedParticles("FallingSand2");
    effects.pParticlesSandRight = stoppedParticles("FallingSand2 (1)");
    effects.pParticlesSandUpstairs = stoppedParticles("FallingSand2 (2)");
    effects.pParticlesSandMid = stoppedParticles("FallingSand2 (3)");
}

// What a pick may be: a tile of one of the boards.
Elements tiles() {
    Elements all;
    for (const SceneList* board : {&midPuzzleList, &LeftPuzzleList, &RightPuzzleList})
        all.insert(all.end(), board->begin(), board->end());
    return all;
}

// An arrangement puts each tile on one home place, and the fixed tiles on their own.
void arrangement(Archive& archive, Arrangement& current, const List<bool>& fixed = {}) {
    counted(archive, current, 0, current.size() - 1);
    for (int i = 0; i < current.size(); ++i) {
        archive.require(contains(current, i), "two tiles stand on one place");
        if (fixed.has(i) && fixed[i]) archive.require(current[i] == i, "a fixed tile has moved");
    }
}

// A pending pick and a running exchange are tiles, the second only with a first, both of one board.
void requireExchange(Archive& archive) {
    if (!archive.loading()) return;
    archive.require(!state.secondTriangle || state.firstTriangle, "an exchange has no first tile");
    archive.require(state.firstTriangle != state.secondTriangle || !state.firstTriangle,
                    "a tile is exchanged with itself");
    if (!state.secondTriangle) return;
    const bool oneBoard = std::ranges::any_of(
        std::initializer_list<const SceneList*>{&midPuzzleList, &LeftPuzzleList, &RightPuzzleList},
        [](const SceneList* board) {
            return contains(board->get(), state.firstTriangle) && contains(board->get(), state.secondTriangle);
        });
    archive.require(oneBoard, "an exchange crosses two boards");
    archive.require(state.swapTrianglesTime >= 0 && state.swapTrianglesTime <= 1.2f,
                    "an exchange's clock is out of range");
}

}  // namespace

void init() {
    objects.initLevel();
    initItems({{"Laser_Key", item_laserKey1, laserKeyInSlot},
               {"Item_Key", item_keyPickup, keyInSlot},
               {"Item_PuzzleKey1", item_wheelSquarePickup, wheelInSlot},
               {"Item_PuzzleKey2", item_wheelTriPickup, wheelInSlot},
               {"Item_Portal_Key", item_gateKeyPickup, portalKeyInSlot}});
    initQuests(quests);
    // A new play starts with nothing picked and no exchange running.
    state = {};
    for (const ElementRef look : {camMain, camTempleEnter}) look->cameraType = CameraType::LookX360;
    initBalls();
    initBoards();
    hideAtStart();
    wayOut.init();
    for (const ElementRef target : {ballAHit, ballBHitLeft, ballBHitRight, ballCHitLeft, ballCHitRight, ballDHitLeft,
                                    ballDHitRight, ballMiddleHit1, ballMiddleHit2, ballMiddleHit3, ballMiddleHit4})
        target->animateMaterialTo = -0.6f;
    for (const ElementRef front : {ballAFrontZoom, ballBFrontZoom, ballCFrontZoom, ballDFrontZoom, ballMiddleFrontZoom})
        front->dragPriority = true;
    initSounds();
    initWalks(walks);
    findEffects();
    firstCameraMode = FirstCameraMode::Spin180;
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) {
    counted(archive, state.laserKeySlots, -1, 1);
    for (const int slot : state.laserKeySlots)
        archive.require(slot == -1 || slot == 1, "a key slot is neither empty nor full");
    const Elements picks = tiles();
    archive.optionalMember(state.firstTriangle, picks);
    archive.optionalMember(state.secondTriangle, picks);
    archive(state.firstTriangleDestPosition, state.secondTriangleDestPosition, state.firstTriangleDestRotation,
            state.secondTriangleDestRotation);
    // The fixed flags follow their boards in the block, and the arrangements are checked against init's.
    const auto fixedTiles = std::pair{state.leftPuzzleStatic, state.rightPuzzleStatic};
    arrangement(archive, state.midPuzzleCurrent);
    arrangement(archive, state.leftPuzzleCurrent, fixedTiles.first);
    unchanged(archive, state.leftPuzzleStatic);
    arrangement(archive, state.rightPuzzleCurrent, fixedTiles.second);
    unchanged(archive, state.rightPuzzleStatic);
    archive(state.square, state.triangle, state.dStartTransition, state.startTransitionDone, state.swapTrianglesTime);
    requireExchange(archive);
}

}  // namespace vellaro::Level33
