// A temple of the knights in the sand, built round four boards on which a single piece jumps as a knight does. Four
// dials on the front door open it to their code. Within, the first board lifts the cover of the second, and the second
// lays the bridge. Over it, six stones turned upright bring out the lift's button, and the lift goes down to the
// machine whose levers and buttons set three pillars and their stones, which opens two of the four locks. In the chest
// room the knight piece waits under a lid for the third board; the third and fourth boards open the other two locks,
// and the four open locks the doors to the portal. Six handles of the machine, taken in the right order, open the flap
// over the third note.
#include "levels/common/knight_board.h"
#include "levels/common/particles.h"
#include "levels/common/saved_arrays.h"
#include "levels/episode1/level13/objects.h"
#include "levels/episode1/level13/pillars.h"
#include "platform/core/random.h"

namespace vellaro::Level13 {

enum Items { Key, Block };

namespace {

using namespace LevelBase13;

const Quests quests{"OpenFirstDoor",  "SolveKnight1",   "SolveKnight2", "OpenLiftButton",
                    "SolvePillars",   "GetKnightPiece", "GetKey",       "SolveKnight4",
                    "UseKnightPiece", "SolveKnight3",   "UseKey"};

const ItemTransformOffset keyInSlot{0, 0, 0, 165.1f, 127.2f, 42.8f, 25};
const ItemTransformOffset pieceInSlot{0, 0, 0, -83.3f, 142.2f, 0, 38};

const LevelPortal wayOut = LevelPortal::ofTheSands(portal, portalEnergy, placeKey, chestKey, camThroughPortal);

const Zoom zooms[] = {
    {frontDoorZoom, camFrontDoor},
    {frontInZoom, camMiddleUp},
    {downMiddleZoom, camDownMiddle},
    {downMiddle2Zoom, camDownMiddle2},
    {rotPuzzleHintZoom, camRotPuzzleHint, {rotPuzzleHintZoomVia}},
    {rotPuzzleZoom, camRotPuzzle, {rotPuzzleZoomVia}},
    {k1Zoom, camk1},
    {k2Zoom, camk2},
    {overTheBridgeZoom, camOverTheBridge},  // only over the laid bridge: see tap()
    {LRotationZoom, camLRotation},
    {chestForwardZoom, camChestForward},
    {chestRoomEnterZoom, camChestsRoomEnter},
    {chestsDownZoom, camChestsDown},
    {chestsStepsLeftZoom, camChestsTop, {camChestsTopVia}, 0.7f},
    {cubesPuzzleEnterZoom, camk3, {}, 1.5f},
    {secretDoorZoom, camEnd, {camEndVia}, 1.5f},  // only through the open doors
    {chests_2_Zoom, camChest_2},
    {chests_3_Zoom, camChest_3},
    {chests_4_Zoom, camChest_4},
    {k4Zoom, camk4},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::sandWalk},
    {camMain, camFrontDoor, AudioLib::sandRun},
    {camFrontDoor, camMiddleUp, AudioLib::sandRun},
    {camMiddleUp, camk2, AudioLib::sandWalk},
    {camMiddleUp, camk1, AudioLib::sandWalk},
    {camMiddleUp, camOverTheBridge, AudioLib::stoneRun},
    {camOverTheBridge, camLRotation, AudioLib::sandStoneWalk},
    {camOverTheBridge, camChestForward, AudioLib::sandStoneWalk},
    {camChestForward, camDownMiddle, AudioLib::sandStoneWalk},
    {camDownMiddle, camRotPuzzle, AudioLib::sandWalk},
    {camDownMiddle, camRotPuzzleHint, AudioLib::sandRun},
    {camDownMiddle, camDownMiddle2, AudioLib::sandWalk},
    {camDownMiddle2, camk3, AudioLib::sandStoneRun},
    {camDownMiddle2, camChestsRoomEnter, AudioLib::sandWalk},
    {camChestsRoomEnter, camChestsDown, AudioLib::sandRun},
    {camChestsDown, camChest_2, AudioLib::sandRun},
    {camChestsDown, camChest_3, AudioLib::sandRun},
    {camChestsDown, camChest_4, AudioLib::sandRun},
    {camChestsRoomEnter, camChestsTop, AudioLib::stoneWalk},
    {camChestsTop, camk4, AudioLib::stoneWalk},
    {camDownMiddle2, camEnd, AudioLib::stoneRun},
    {camTrapdorDown, camDownMiddle, AudioLib::stoneWalk},
};

const Pickup pickups[] = {{item_block3, Block, "GetKnightPiece"}, {item_portalKeyPickup, Key, "GetKey"}};

// Cell n of each board at index n - 1, with no element where the board has no cell.
const SceneElement board1Pieces[20] = {k1o1,  k1o2,  k1o3,  k1o4,  k1o5,  k1o6,  k1o7,  k1o8,  k1o9,  k1o10,
                                       k1o11, k1o12, k1o13, k1o14, k1o15, k1o16, k1o17, k1o18, k1o19, k1o20};
const SceneElement board1Glows[20] = {k1o1Glow,  k1o2Glow,  k1o3Glow,  k1o4Glow,  k1o5Glow,  k1o6Glow,  k1o7Glow,
                                      k1o8Glow,  k1o9Glow,  k1o10Glow, k1o11Glow, k1o12Glow, k1o13Glow, k1o14Glow,
                                      k1o15Glow, k1o16Glow, k1o17Glow, k1o18Glow, k1o19Glow, k1o20Glow};
const SceneElement board2Pieces[20] = {k2o1,  k2o2,  k2o3,  k2o4,  k2o5,  k2o6,  k2o7,  k2o8,  k2o9,  k2o10,
                                       k2o11, k2o12, k2o13, k2o14, k2o15, k2o16, k2o17, k2o18, k2o19, k2o20};
const SceneElement board2Glows[20] = {k2o1Glow,  k2o2Glow,  k2o3Glow,  k2o4Glow,  k2o5Glow,  k2o6Glow,  k2o7Glow,
                                      k2o8Glow,  k2o9Glow,  k2o10Glow, k2o11Glow, k2o12Glow, k2o13Glow, k2o14Glow,
                                      k2o15Glow, k2o16Glow, k2o17Glow, k2o18Glow, k2o19Glow, k2o20Glow};
const SceneElement board3Pieces[20] = {k3o1, k3o2, k3o3,  {},    {},    {},    k3o7,  k3o8, k3o9,  k3o10,
                                       {},   {},   k3o13, k3o14, k3o15, k3o16, k3o17, {},   k3o19, {}};
const SceneElement board3Glows[20] = {k3o1Glow,  k3o2Glow,  k3o3Glow,  {}, {},        {},        k3o7Glow,
                                      k3o8Glow,  k3o9Glow,  k3o10Glow, {}, {},        k3o13Glow, k3o14Glow,
                                      k3o15Glow, k3o16Glow, k3o17Glow, {}, k3o19Glow, {}};
const SceneElement board4Pieces[20] = {k4o1,  k4o2,  k4o3,  k4o4,  k4o5,  k4o6,  {},    k4o8,  k4o9,  k4o10,
                                       k4o11, k4o12, k4o13, k4o14, k4o15, k4o16, k4o17, k4o18, k4o19, k4o20};
const SceneElement board4Glows[20] = {k4o1Glow,  k4o2Glow,  k4o3Glow,  k4o4Glow,  k4o5Glow,  k4o6Glow,  {},
                                      k4o8Glow,  k4o9Glow,  k4o10Glow, k4o11Glow, k4o12Glow, k4o13Glow, k4o14Glow,
                                      k4o15Glow, k4o16Glow, k4o17Glow, k4o18Glow, k4o19Glow, k4o20Glow};

// How a board starts, and what solving it does.
struct BoardPlan {
    SceneElement camera;
    const SceneElement* pieces;
    const SceneElement* glows;
    // 0 for the third board, whose piece is found elsewhere.
    int start;
    List<SceneElement> targets, hints, inactive;
    SceneElement opens;
    float opensAfter;
    SceneElement cutAway;
    const char* quest;
};
const BoardPlan plans[] = {
    {camk1, board1Pieces, board1Glows, 19, {k1o1}, {k1Target1}, {}, puzzleCoverLid, 0.75f, camActionk1, "SolveKnight1"},
    {camk2,
     board2Pieces,
     board2Glows,
     8,
     {k2o3, k2o18},
     {k2Target1, k2Target2},
     {k2Target2Inactive},
     bridge2,
     2,
     camActionk2,
     "SolveKnight2"},
    {camk3, board3Pieces, board3Glows, 0, {k3o8}, {k3Target1}, {}, lock3, 0.5f, camActionLocks, "SolveKnight3"},
    {camk4,
     board4Pieces,
     board4Glows,
     18,
     {k4o17, k4o6, k4o13, k4o14, k4o10, k4o3},
     {k4Target1, k4Target2, k4Target3, k4Target4, k4Target5, k4Target6},
     {k4Target2Inactive, k4Target3Inactive, k4Target4Inactive, k4Target5Inactive, k4Target6Inactive},
     lock4,
     0.5f,
     camActionLocks,
     "SolveKnight4"},
};

// A board as the save keeps it.
struct Board {
    ElementRef current;
    Elements targets, hints, inactive, pieces, glows;

    // A board that starts with its knight always has one; the third waits empty for its piece.
    void record(Archive& archive, bool startsWithKnight) {
        if (startsWithKnight)
            archive.member(current, pieces);
        else
            archive.optionalMember(current, pieces);
        for (Elements* fixed : {&targets, &hints, &inactive, &pieces, &glows}) unchanged(archive, *fixed);
    }
    void light(int cell) const { KnightBoard::light(cell, glows, pieces, inactive, targets); }
};

Elements elementsOf(std::span<const SceneElement> table) {
    Elements elements;
    for (const SceneElement& one : table) elements.push_back(one);
    return elements;
}

// What the level keeps beyond its elements.
struct State {
    bool didParticles = false;
    bool didTrapdorCameraSwitch = false;
    PillarMachine machine;
    Array<Board, 4> boards;
    Elements secretSequence;
    int currentSecretIndex = 0;
    // Whether Back is held at the trapdoor in this play: the save keeps no lock of the camera stack.
    bool trapdoorHeld = false;
};
State state;

// The sand that the third chest's lid shakes loose. The scene knows it by name, and no save does.
Handle<ParticleSystem> pParticlesSand;

void initBoards() {
    for (int b = 0; b < 4; ++b) {
        const BoardPlan& plan = plans[b];
        Board& board = state.boards[b];
        board.pieces = elementsOf({plan.pieces, 20});
        board.glows = elementsOf({plan.glows, 20});
        board.targets = elementsOf(plan.targets);
        board.hints = elementsOf(plan.hints);
        board.inactive = elementsOf(plan.inactive);
        board.current = plan.start ? board.pieces[plan.start - 1] : ElementRef{};
        for (int j = 1; j < board.hints.size(); ++j) board.hints[j]->visible = false;
        for (const ElementRef piece : board.pieces)
            if (piece) piece->visible = piece == board.current;
        for (const ElementRef glow : board.glows)
            if (glow) glow->visible = false;
        if (plan.start) board.light(plan.start);
    }
}

void initSounds() {
    chestKey->soundActivate = once(AudioLib::gateStoneInsert);
    portal->soundLoop = looping(AudioLib::portalAmbience);
    portalEnergy->soundActivate = once(AudioLib::portalOpen);
    for (const ElementRef dial : fdList) dial->soundSlide = looping(AudioLib::stoneSlide);
    frontDoor2->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {70, 90});
    for (const Elements* cells : {&k1oList.get(), &k2oList.get(), &k3oList.get(), &k4oList.get()})
        for (const ElementRef cell : *cells) cell->soundActivate = once(AudioLib::stoneClickShort);
    // The markers light in a ripple across the board.
    for (const BoardPlan& plan : plans) {
        for (const int cell : {1, 7, 13, 19})
            if (plan.glows[cell - 1]) plan.glows[cell - 1]->soundActivate = {AudioLib::stoneClickShort, 0.1f, 0.2f};
        for (const int cell : {4, 10, 16})
            if (plan.glows[cell - 1]) plan.glows[cell - 1]->soundActivate = {AudioLib::stoneClickShort, 0.25f, 0.35f};
    }
    puzzleCoverLid->soundSlide = looping(AudioLib::stoneCaseSlide, 1, {90, 150});
    bridge2->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {70, 100});
    for (const ElementRef stone : LRotationList) stone->soundSlide = looping(AudioLib::stoneSlide, 1, {5, 30});
    buttonLift->soundSlide = looping(AudioLib::stoneSlide, 1, {50, 100});
    movingMiddleUpFloor->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (const ElementRef handle : {l1Up, l2Up, l3Up, l3Down, l2Down, l1Down})
        handle->soundSlide = looping(AudioLib::lever, 0.6f);
    for (const ElementRef button : bList) button->soundSlide = looping(AudioLib::stoneSlide, 1, {20, 70});
    for (const Elements* stones : {&r1oList.get(), &r2oList.get(), &r3oList.get()})
        for (const ElementRef stone : *stones) stone->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f, {100, 200});
    for (const ElementRef pillar : rList) pillar->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {30, 170});
    for (const ElementRef lock : {lock1, lock3, lock4})
        lock->soundSlide = looping(AudioLib::stoneCaseSlide, 1, {100, 200});
    for (const ElementRef lid : chestLid_List) lid->soundSlide = looping(AudioLib::stoneCaseSlide, 0.7f);
    door2->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {100, 200});
    flap->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f, {50, 200});
}

void showLocks() {
    const bool last = wasStamped(lock1) && wasStamped(lock2) && wasStamped(lock3) && wasStamped(lock4);
    showActionCamera(camActionLocks, last ? 3 : 2, 0, 0.5f);
}

void solveBoard(int b) {
    const BoardPlan& plan = plans[b];
    stampNow(plan.opens, 1, plan.opensAfter);
    if (plan.cutAway == camActionLocks)
        showLocks();
    else
        showActionCamera(plan.cutAway, 2, 0.25f, 0.5f);
    solveQuest(plan.quest);
}

void tapBoard() {
    for (int b = 0; b < 4; ++b) {
        if (!isAt(plans[b].camera)) continue;
        Board& board = state.boards[b];
        if (b == 1 && !wasStamped(puzzleCoverLid)) return;
        if (!board.current) return;
        if (KnightBoard::tap(board.current, board.glows, board.pieces, board.targets, board.hints, board.inactive))
            solveBoard(b);
        return;
    }
}

void placePiece() {
    if (!usedOn(Block, blockPlacement)) return;
    blockPlacement->visible = false;
    Board& board = state.boards[2];
    board.current = k3o16;
    board.current->visible = true;
    board.light(16);
    removeUsedItem();
    solveQuest("UseKnightPiece");
}

void pressLiftButton() {
    if (!buttonLift->focused) return;
    buttonLift->max = 1;
    if (!stampNow(buttonLift, 1)) return;
    stampNow(movingMiddleUpFloor, 0.25f, 0.75f);
    limitCameraStackFromHere();
}

// Any handle out of the order starts it again; the buttons take no part.
void followSecret() {
    for (int i = 0; i < state.secretSequence.size(); ++i) {
        if (!state.secretSequence[i]->focused) continue;
        state.currentSecretIndex = i == state.currentSecretIndex ? i + 1 : 0;
        break;
    }
    if (state.currentSecretIndex != 6 || wasStamped(flap)) return;
    stampNow(flap, 1, 0.5f);
    showActionCamera(camActionFlap, 2, 0.25f, 0.5f);
    note3->usable = true;
}

// Drawn back a little past half, a lid falls open.
void dragLid(InteractionEventType type, ElementRef lid, float change) {
    if (!lid->focused) return;
    dragBy(type, lid, change);
    if (lid->commited > 0.6f && stampNow(lid, 1)) lid->usable = false;
}

void drag(InteractionEventType type) {
    for (const Elements* turners : {&fdList.get(), &LRotationList.get()})
        for (const ElementRef turner : *turners)
            if (turner->focused) dragBy(type, turner, -0.3f * difference.x);
    dragLid(type, chestLid_2, -difference.y);
    dragLid(type, chestLid_3, difference.x);
    if (!state.didParticles && chestLid_3->current > 0.3f) {
        state.didParticles = true;
        pParticlesSand->play();
    }
    dragLid(type, chestLid_4, -difference.y);
}

void tap() {
    for (const Zoom& zoom : zooms) {
        if (!zoom.target->focused) continue;
        if (zoom.target == overTheBridgeZoom && !wasStamped(bridge2)) continue;
        if (zoom.target == secretDoorZoom && !wasStamped(door1)) continue;
        zoom.fly();
    }
    takePickups(pickups);
    placePiece();
    if (wayOut.tap(Key)) solveQuest("UseKey");
    pressLiftButton();
    state.machine.tap();
    followSecret();
    tapBoard();
}

void openFrontDoor() {
    if (wasStamped(frontDoor1)) return;
    if (fd1->current != 0 || fd2->current != 0.75f || fd3->current != 0.25f || fd4->current != 0.5f) return;
    stampNow(frontDoor1);
    stampNow(frontDoor2);
    frontInZoom->usable = true;
    solveQuest("OpenFirstDoor");
}

void bringOutLiftButton() {
    if (!LRotation1->usable) return;
    for (const ElementRef stone : LRotationList)
        if (stone->current != 0) return;
    setUsable(LRotationList, false);
    buttonLift->max = 0.5f;
    buttonLift->usable = true;
    stampNow(buttonLift, 0.5f, 0.75f);
    showActionCamera(camActionChestForward, 2, 0.5f, 0.5f);
    solveQuest("OpenLiftButton");
}

void openPillarLocks() {
    if (wasStamped(lock1) || !state.machine.solved()) return;
    solveQuest("SolvePillars");
    stampNow(lock1, 1, 0.5f);
    stampNow(lock2, 1, 0.5f);
    showLocks();
}

// At the bottom the lift hands the player to the trapdoor's view, and Back stays there. The push is asked for again
// until it is taken, as the view may still be flying.
void reachTrapdoor() {
    if (state.didTrapdorCameraSwitch) {
        // Restored below, the way back up is held again.
        if (!state.trapdoorHeld) {
            for (int i = 0; i < cameraStack.size(); ++i)
                if (cameraStack[i]->reference == camTrapdorDown)
                    cameraStackLockIndex = std::max(cameraStackLockIndex, i + 1);
            state.trapdoorHeld = true;
        }
        return;
    }
    if (!closeEnough(movingMiddleUpFloor->current, 1, 0.001f)) return;
    if (!isAt(camTrapdorDown)) return pushCamera(camTrapdorDown);
    state.didTrapdorCameraSwitch = true;
    state.trapdoorHeld = true;
    limitCameraStackFromHere();
}

void update() {
    for (const Elements* turners : {&fdList.get(), &LRotationList.get()})
        for (const ElementRef turner : *turners) snapWhenReleased(turner, hotspots4, 0.1f);
    openFrontDoor();
    bringOutLiftButton();
    openPillarLocks();
    reachTrapdoor();
    state.machine.update();
    if (lock1->current == 1 && lock2->current == 1 && lock3->current == 1 && lock4->current == 1) {
        stampNow(door1);
        stampNow(door2);
    }
    wayOut.update();
}

}  // namespace

void init() {
    cameraDistanceThreshold = 150;
    objects.initLevel();
    initItems({{"Key", item_portalKeyPickup, keyInSlot}, {"Block", item_block3, pieceInSlot}});
    initQuests(quests);
    state = {};
    frontInZoom->usable = false;
    state.machine.init();
    for (const ElementRef dial : fdList) setElementAxis(dial, Vector3::up, RepeatMode::Repeat);
    for (const ElementRef stone : LRotationList) setElementAxis(stone, Vector3::forward, RepeatMode::Repeat);
    // Never all upright at the start: each stands a quarter or a half turn off.
    for (const ElementRef stone : LRotationList) stateSet(stone, hotspots4[Random::game.range(1, 3)].position, true);
    initBoards();
    for (const ElementRef view : {camChestsDown, camDownMiddle2, camDownMiddle}) view->cameraType = CameraType::LookX50;
    for (const ElementRef view : {camRotPuzzle, camRotPuzzleHint}) view->cameraType = CameraType::LookX100;
    camMiddleUp->cameraType = CameraType::LookX200;
    buttonLift->usable = false;
    state.secretSequence = {l2Down, l2Up, l3Down, l3Up, l1Up, l1Down};
    note3->usable = false;
    wayOut.init();
    initSounds();
    pParticlesSand = stoppedParticles("PParticlesSand");
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) {
    archive(state.didParticles, state.didTrapdorCameraSwitch);
    unchanged(archive, state.machine.pillars);
    for (Elements& stones : state.machine.stones) unchanged(archive, stones);
    for (int b = 0; b < state.boards.size(); ++b) state.boards[b].record(archive, plans[b].start != 0);
    unchanged(archive, state.secretSequence);
    archive.range(state.currentSecretIndex, 0, 6);
}

}  // namespace vellaro::Level13
