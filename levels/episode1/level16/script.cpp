// The temple of the turning stones. Two handles by the first bridge lower it; beyond, a stand of stones gives up
// the key of the second bridge. The stands across it open the case by the right-hand bridge and the lid over the
// handles' hint, and free two stones that turn at that bridge; turned right with the three handles set, it lets the
// player over to the stands of the ball and of its cup, which together raise the bridge to the last stand. That one
// gives up the stick. Stick, cup and ball go onto the third rod, and the four rods set open the door to the portal
// stair. Set the rods another way, and a flap on the stair opens on the third note.
#include <algorithm>

#include "levels/episode1/level16/objects.h"
#include "levels/episode1/level16/stands.h"
#include "platform/core/log.h"

namespace vellaro::Level16 {
namespace {

using namespace LevelBase16;

enum Items { Puzzle2BridgeKey, RotButton1, RotButton2, Stick, BallPlacement, Ball, Key };

const Quests quests{
    "OpenBridge1",   "SolveRot1",         "GetBridgeKey", "UseBridgeKey",   "SolveRot2", "SolveRot4",
    "GetRotButtons", "SolveBridgePuzzle", "SolveRot7",    "GetBall",        "SolveRot5", "GetBallPlacement",
    "SolveRot8",     "GetStick",          "GetKey",       "OpenPortalDoor", "UseKey"};

const LevelPortal wayOut = LevelPortal::ofTheSands(portal, portalEnergy, placeKey, chestKeyPlaced, camThroughPortal);

// The stones of each stand in the order of their numbers, and those that its answer tests.
const SceneElement stand1Buttons[] = {p1b1,  sp1b2,  p1b3,   p1b4,  p1b5,  p1b6,  p1b7,   p1b8,  p1b9,
                                      p1b10, sp1b11, p1b12,  p1b13, p1b14, p1b15, sp1b16, p1b17, p1b18,
                                      p1b19, p1b20,  sp1b21, p1b22, p1b23, p1b24, p1b25};
const SceneElement stand1Tested[] = {sp1b2, p1b6, p1b7, sp1b11, sp1b16, sp1b21};
const SceneElement stand2Buttons[] = {p2b1,  np2b2, p2b3,   np2b4, p2b5,   p2b6,  p2b7,   p2b8,   sp2b9,
                                      p2b10, p2b11, p2b12,  p2b13, np2b14, p2b15, sp2b16, sp2b17, p2b18,
                                      p2b19, p2b20, sp2b21, p2b22, sp2b23, p2b24, np2b25};
const SceneElement stand2Tested[] = {p2b5,   sp2b9, p2b10, p2b11,  p2b12, p2b13,  np2b14, sp2b16,
                                     sp2b17, p2b18, p2b19, sp2b21, p2b22, sp2b23, p2b24};
const SceneElement stand4Buttons[] = {np4b1, sp4b2,  sp4b3,  p4b4,   p4b5,   sp4b6, p4b7,   p4b8,  np4b9,
                                      p4b10, p4b11,  np4b12, p4b13,  sp4b14, p4b15, sp4b16, p4b17, p4b18,
                                      p4b19, np4b20, p4b21,  sp4b22, p4b23,  p4b24, p4b25};
const SceneElement stand4Tested[] = {sp4b2,  sp4b3,  p4b4,  sp4b6, p4b7,  np4b9,  p4b11, np4b12,
                                     sp4b14, sp4b16, p4b18, p4b19, p4b21, sp4b22, p4b23};
const SceneElement stand5Buttons[] = {p5b1, p5b2, rp5b3, rsp5b4, sp5b5, sp5b6, p5b7, np5b8, sp5b9};
const SceneElement stand5Tested[] = {p5b1, p5b2, rp5b3, rsp5b4, sp5b5, sp5b6, p5b7, sp5b9};
const SceneElement stand7Buttons[] = {p7b1,  p7b2,   p7b3,  p7b4,  p7b5,  np7b6, p7b7,  p7b8,  p7b9,
                                      p7b10, p7b11,  p7b12, p7b13, p7b14, p7b15, p7b16, p7b17, np7b18,
                                      p7b19, np7b20, p7b21, p7b22, p7b23, p7b24, p7b25};
const SceneElement stand7Tested[] = {p7b1,  p7b2,  p7b3,  p7b4,  p7b7,  p7b8,  p7b9,  p7b10,
                                     p7b11, p7b14, p7b15, p7b16, p7b17, p7b19, p7b22, p7b23};
const SceneElement stand8Buttons[] = {p8b1,   rp8b2, rp8b3,  p8b4,   rp8b5,  p8b6,   rp8b7, np8b8,  rp8b9,
                                      p8b10,  p8b11, rp8b12, rp8b13, p8b14,  np8b15, p8b16, rp8b17, p8b18,
                                      np8b19, p8b20, rp8b21, p8b22,  sp8b23, p8b24,  rp8b25};
const SceneElement stand8Tested[] = {rp8b3, p8b4, rp8b9, p8b10, np8b15, np8b19, p8b20, p8b22, sp8b23, p8b24};
const SceneElement stand9Buttons[] = {p9b1, p9b2};
const SceneElement stand9Tested[] = {p9b1, p9b2};

// The handles' three rests, and the quarters of the bridge handles, the rods and the stones.
const Hotspots hotspot3 = regularHotspots(2);
const Hotspots& hotspot4 = hotspots4;

// The bridge handles that lower the first bridge.
constexpr float bridgeHandle1Answer = 0.75f, bridgeHandle2Answer = 0.5f;
// The three handles that, with the turning stones right, lower the bridge on the right.
constexpr float handleAnswers[] = {0.5f, 1, 0};
// The rods, the third being the stick on it: the portal door, and the two settings of the flap.
constexpr Array<float, 4> doorRods{0.75f, 0.5f, 0.75f, 1};
constexpr Array<float, 4> flapRods{1, 0.75f, 0.5f, 0.25f};
constexpr Array<float, 4> flapRodsToo{0.75f, 0.5f, 0.25f, 0};

// A finger's worth of travel on the handles and rods.
constexpr float bridgeHandleRate = -0.4f, rodRate = -0.7f, bridgeKeyRate = 0.3f;
// Pushed this far, the bridge key turns the second bridge's lock.
constexpr float bridgeKeyHome = 0.65f;

const Zoom zooms[] = {
    {left1Zoom, camLeft1},
    {left2Zoom, camLeft2, {}, 1.3f},
    {frontLeverZoom, camFrontLever},
    {leftForwardZoom, camLeftForward},
    {leftLeftZoom, camLeftLeft},
    {puzzle1Zoom, camPuzzle1, {}, 1.3f},
    {puzzle2Zoom, camPuzzle2},
    {puzzle4Zoom, camPuzzle4},
    {frontStepsZoom, camFrontSteps, {}, 1.6f},
    {stepsButtonsZoom, camStepsButtons, {}, 1.3f},
    {stepsHintZoom, camStepsHint, {}, 2},
    {puzzleBridgeRightZoom, camPuzzleBridgeRight},
    {right1Zoom, camRight1},
    {puzzle5Zoom, camPuzzle5, {}, 1.3f},
    {puzzle7Zoom, camPuzzle7, {}, 1.3f},
    {puzzle8Zoom, camPuzzle8, {}, 1.3f},
    {stepsUpZoom, camStepsUp, {}, 2},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::stoneWalk},
    {camMain, camLeft1, AudioLib::stoneRun},
    {camLeft1, camFrontLever, AudioLib::stoneWalk},
    {camLeft1, camLeft2, AudioLib::stoneRun},
    {camLeft1, camLeftForward, AudioLib::stoneWalk},
    {camLeft1, camLeftLeft, AudioLib::stoneRun},
    {camLeftForward, camPuzzle2, AudioLib::stoneWalk},
    {camLeftForward, camPuzzle4, AudioLib::stoneWalk},
    {camLeft2, camPuzzle1, AudioLib::stoneRun},
    {camMain, camPuzzleBridgeRight, AudioLib::sandStoneWalk},
    {camMain, camFrontSteps, AudioLib::stoneRun},
    {camFrontSteps, camStepsButtons, AudioLib::sandRun},
    {camFrontSteps, camStepsHint, AudioLib::sandRun},
    {camFrontSteps, camStepsUp, AudioLib::stoneRun},
    {camMain, camRight1, AudioLib::stoneRun},
    {camRight1, camPuzzle7, AudioLib::stoneRun},
    {camRight1, camPuzzle5, AudioLib::stoneRun},
    {camRight1, camPuzzle8, AudioLib::stoneRun},
    {camStepsUp, camPortal, AudioLib::stoneWalk},
};

// What the level keeps beyond its elements.
struct State {
    bool tookOneRotButton = false;
    Stand p1, p2, p4, p5, p7, p8, p9;
    // On the third rod: 0 nothing, 1 the stick, 2 its cup too, 3 the ball as well.
    int numOfPlacedRod2Items = 0;
};
State state;

// A stand, its viewpoint, and what solving it does.
struct StandAt {
    Stand State::*stand;
    SceneElement camera;
};
const StandAt standsAt[] = {
    {&State::p1, camPuzzle1}, {&State::p2, camPuzzle2}, {&State::p4, camPuzzle4},
    {&State::p5, camPuzzle5}, {&State::p7, camPuzzle7}, {&State::p8, camPuzzle8},
};

void initSounds() {
    chestKeyPlaced->soundActivate = once(AudioLib::gateStoneInsert);
    puzzle1BridgeHandle1->soundSlide = looping(AudioLib::stoneCaseSlide, 0.5f);
    puzzle1BridgeHandle2->soundSlide = looping(AudioLib::stoneCaseSlide, 0.5f);
    puzzle1Bridge->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (const ElementRef button : state.p1.buttons) button->soundCustom = once(AudioLib::stoneClick);
    puzzle2BridgeKeyCover->soundSlide = looping(AudioLib::stoneCaseSlide);
    puzzle2BridgeKeyPlaced->soundActivate = once(AudioLib::smallStoneInsert, 0.7f);
    puzzle2BridgeKeyPlaced->soundSlide = looping(AudioLib::stoneSlide);
    puzzle2Bridge->soundSlide = looping(AudioLib::hugeStoneSlide);
    for (const ElementRef button : state.p2.buttons) button->soundCustom = once(AudioLib::stoneClick);
    for (const ElementRef button : state.p4.buttons) button->soundCustom = once(AudioLib::stoneClick);
    rotPuzzleHintLid->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {200, 450});
    puzzleBridgeRightCover->soundSlide = looping(AudioLib::stoneCaseSlide, 1, {40, 120});
    for (const ElementRef handle : handleList) handle->soundSlide = looping(AudioLib::stoneSlide);
    p9b1->soundActivate = once(AudioLib::stoneClick);
    p9b2->soundActivate = once(AudioLib::stoneClick);
    p9b1->soundSlide = looping(AudioLib::stoneSlide, 1, {5, 33});
    p9b2->soundSlide = looping(AudioLib::stoneSlide, 1, {5, 33});
    p9b2->soundSlide.randomDelayStart = 0.2f;
    p9b2->soundSlide.randomDelayEnd = 0.4f;
    bridgeRight->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {50, 140});
    for (const ElementRef button : state.p5.buttons) button->soundCustom = once(AudioLib::stoneClick);
    puzzle5Cover->soundSlide = looping(AudioLib::stoneCaseSlide);
    for (const ElementRef button : state.p7.buttons) button->soundCustom = once(AudioLib::stoneClick);
    puzzle7Cover->soundSlide = looping(AudioLib::stoneCaseSlide);
    for (const ElementRef button : state.p8.buttons) button->soundCustom = once(AudioLib::stoneClick);
    puzzle8Cover->soundSlide = looping(AudioLib::stoneCaseSlide);
    puzzle8Bridge->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {50, 200});
    bridgePortalKey->soundSlide = looping(AudioLib::hugeStoneSlide);
    stickPlaced->soundActivate = once(AudioLib::stoneClickShort);
    ballPlacementPlaced->soundActivate = once(AudioLib::ballPlacement, 0.8f);
    ballPlaced->soundActivate = once(AudioLib::putBall, 0.5f);
    for (const ElementRef rod : {rod1.get(), rod2.get(), stickPlaced.get(), rod4.get()})
        rod->soundSlide = looping(AudioLib::stoneCaseSlide, 0.5f);
    portalDoor->soundSlide = looping(AudioLib::hugeStoneSlide, 1, {50, 150});
    noteRock->soundActivate = once(AudioLib::stoneDrop, 0.7f);
    flap->soundSlide = looping(AudioLib::stoneCaseSlide, 0.6f);
}

// Handles, rods and the bridge key --------------------------------------------------------------------------------

void drag(InteractionEventType type) {
    const float dy = difference.y;
    for (const ElementRef handle : puzzle1BridgeHandleList)
        if (handle->focused) dragBy(type, handle, bridgeHandleRate * dy);
    for (const ElementRef handle : {handle1.get(), handle2.get(), handle3.get(), rod1.get(), rod2.get()})
        if (handle->focused) dragBy(type, handle, rodRate * dy);
    // The third rod carries the stick: what moves is the stick's value, whether or not it is on the rod yet.
    if (rod3->focused) dragBy(type, stickPlaced, rodRate * dy);
    if (rod4->focused) dragBy(type, rod4, rodRate * dy);

    if (!puzzle2BridgeKeyPlaced->focused) return;
    dragBy(type, puzzle2BridgeKeyPlaced, bridgeKeyRate * dy);
    if (puzzle2BridgeKeyPlaced->commited <= bridgeKeyHome) return;
    leftForwardZoom->usable = true;
    frontLeverZoom->usable = false;
    showActionCamera(camActionFrontLever, 2, 0.25f, 0.5f);
    stampNow(puzzle2BridgeKeyPlaced, 1, 0.75f);
    stampNow(puzzle2Bridge, 1, 1);
    puzzle2BridgeKeyPlaced->usable = false;
    solveQuest("UseBridgeKey");
}

bool rodsAt(const Array<float, 4>& setting) {
    return rod1->current == setting[0] && rod2->current == setting[1] && stickPlaced->current == setting[2] &&
           rod4->current == setting[3];
}

void updateHandlesAndRods() {
    for (const ElementRef handle : puzzle1BridgeHandleList) snapWhenReleased(handle, hotspot4, 0.5f);
    if (puzzle1BridgeHandle1->current == bridgeHandle1Answer && puzzle1BridgeHandle2->current == bridgeHandle2Answer &&
        !wasStamped(puzzle1Bridge)) {
        stampNow(puzzle1Bridge);
        puzzle1Zoom->usable = true;
        solveQuest("OpenBridge1");
    }
    for (const ElementRef handle : handleList) snapWhenReleased(handle, hotspot3, 0.5f);
    snapWhenReleased(rod1, hotspot4, 0.5f);
    snapWhenReleased(rod2, hotspot4, 0.5f);
    if (!rod3->focused) snapToHotspot(stickPlaced, hotspot4, 0.5f);
    snapWhenReleased(rod4, hotspot4, 0.5f);

    // The third rod counts only once the stick is on it: before that its value is no setting of anything to be seen.
    if (state.numOfPlacedRod2Items == 0) return;
    if (rodsAt(doorRods) && !wasStamped(portalDoor)) {
        stampNow(portalDoor, 1, 0.25f);
        showActionCamera(camStepsUp, 1.5f, 0, 0.5f);
        solveQuest("OpenPortalDoor");
    }
    if ((rodsAt(flapRods) || rodsAt(flapRodsToo)) && !wasStamped(flap)) {
        stampNow(flap, 1, 0.5f);
        showActionCamera(camStepsHint, 2, 0.25f, 0.5f);
        note3->usable = true;
    }
}

// The stands -------------------------------------------------------------------------------------------------------

void solvedStand1() {
    if (wasStamped(puzzle2BridgeKeyCover)) return;
    stampNow(puzzle2BridgeKeyCover);
    item_puzzle2BridgeKeyPickup->usable = true;
    solveQuest("SolveRot1");
}

void solvedStand2() {
    if (wasStamped(puzzleBridgeRightCover)) return;
    showActionCamera(camActionPuzzleBridgeRight, 2, 0, 0.5f);
    stampNow(puzzleBridgeRightCover, 1, 1.5f);
    solveQuest("SolveRot2");
}

void solvedStand4() {
    if (wasStamped(rotPuzzleHintLid)) return;
    showActionCamera(camActionHint, 2, 0, 0.5f);
    stampNow(rotPuzzleHintLid, 1, 1.5f);
    setUsable({item_rotButton2Pickup, item_rotButton1Pickup}, true);
    for (const ElementRef handle : handleList) handle->usable = true;
    solveQuest("SolveRot4");
}

void solvedStand5() {
    if (wasStamped(puzzle5Cover)) return;
    item_ballPlacement->visible = true;
    stampNow(puzzle5Cover);
    solveQuest("SolveRot5");
}

void solvedStand7() {
    if (wasStamped(puzzle7Cover)) return;
    item_ball->visible = true;
    stampNow(puzzle7Cover);
    solveQuest("SolveRot7");
}

void solvedStand8() {
    if (wasStamped(puzzle8Cover)) return;
    stampNow(bridgePortalKey, 1, 0.5f);
    showActionCamera(camActionBridgePortal, 1.5f, 0, 0.5f);
    leftLeftZoom->usable = true;
    item_stick->visible = true;
    stampNow(puzzle8Cover, 1, 2.5f);
    solveQuest("SolveRot8");
}

void (*const standSolved[])() = {solvedStand1, solvedStand2, solvedStand4, solvedStand5, solvedStand7, solvedStand8};

// The turning stones at the right-hand bridge, with the three handles.
void checkIfRightBridgeDone() {
    if (!state.p9.rotateButtons()) return;
    if (handle1->current != handleAnswers[0] || handle2->current != handleAnswers[1] ||
        handle3->current != handleAnswers[2])
        return;
    stampNow(bridgeRight, 1, 0.75f);
    showActionCamera(camActionBridgeRight, 2, 0, 0.5f);
    right1Zoom->usable = true;
    solveQuest("SolveBridgePuzzle");
}

void updateStands(ElementRef at) {
    for (int i = 0; i < 6; ++i) {
        if (at != standsAt[i].camera) continue;
        if ((state.*standsAt[i].stand).rotateButtons()) standSolved[i]();
    }
    if (p9b1->visible && p9b2->visible && !wasStamped(bridgeRight)) checkIfRightBridgeDone();
    countDownDelayed();
    if (puzzle5Cover->current > 0.9f && puzzle7Cover->current > 0.9f && !wasStamped(puzzle8Bridge)) {
        stampNow(puzzle8Bridge, 1, 0.75f);
        showActionCamera(at == camPuzzle7 ? camActionPuzzle87 : camActionPuzzle85, 2, 0, 0.5f);
        puzzle8Zoom->usable = true;
    }
    countDownReturns();
}

// Items -----------------------------------------------------------------------------------------------------------

// A placement takes its item whether it is tapped with the item chosen or the item is dropped on it.
bool usedAt(int item, ElementRef target) { return usingItem(item) && (target->focused || target->hit); }

void takeThings() {
    if (item_chestKeyPickup->focused) {
        takeItem(Key);
        solveQuest("GetKey");
    }
    if (item_puzzle2BridgeKeyPickup->focused) {
        takeItem(Puzzle2BridgeKey);
        solveQuest("GetBridgeKey");
    }
    for (const auto& [pickup, item] :
         {std::pair{item_rotButton1Pickup, RotButton1}, {item_rotButton2Pickup, RotButton2}}) {
        if (!pickup->focused) continue;
        takeItem(item);
        if (state.tookOneRotButton)
            solveQuest("GetRotButtons");
        else
            state.tookOneRotButton = true;
    }
    const Pickup pickups[] = {
        {item_stick, Stick, "GetStick"},
        {item_ballPlacement, BallPlacement, "GetBallPlacement"},
        {item_ball, Ball, "GetBall"},
    };
    takePickups(pickups);
}

void placeThings() {
    if (usedAt(Puzzle2BridgeKey, puzzle2BridgeKeyPlacement)) {
        puzzle2BridgeKeyPlaced->visible = true;
        removeUsedItem();
        puzzle2BridgeKeyPlacement->usable = false;
    }
    if (usedAt(RotButton2, rotButton2Placement)) {
        removeUsedItem();
        rotButton2Placement->usable = false;
        p9b2->visible = true;
    }
    if (usedAt(RotButton1, rotButton1Placement)) {
        removeUsedItem();
        rotButton1Placement->usable = false;
        p9b1->visible = true;
    }
}

// Stick, cup and ball go onto the third rod in that order; once all three are, a tap on a rod goes close to them.
void tapRods() {
    if (state.numOfPlacedRod2Items == 3 && std::ranges::any_of(rodList, [](ElementRef rod) { return rod->focused; }))
        pushCamera(camCloseUp);
    if (!rod3->hit) return;
    const struct {
        int item;
        SceneElement placed;
    } order[] = {{Stick, stickPlaced}, {BallPlacement, ballPlacementPlaced}, {Ball, ballPlaced}};
    const int next = state.numOfPlacedRod2Items;
    if (next >= 3 || !usingItem(order[next].item)) return;
    removeUsedItem();
    state.numOfPlacedRod2Items = next + 1;
    order[next].placed->visible = true;
    if (state.numOfPlacedRod2Items == 3) pushCamera(camCloseUp);
}

// The entry points -------------------------------------------------------------------------------------------------

void tap() {
    if (noteRock->focused) stampNow(noteRock);
    followZooms(zooms);
    if (portalZoom->focused && wasStamped(portalDoor)) pushCamera(camPortal);
    takeThings();
    placeThings();

    const ElementRef at = getCurrentCamera();
    if (at == camMain) tapRods();
    for (const StandAt& stand : standsAt)
        if (at == stand.camera) (state.*stand.stand).handleButtonInput(false);
    if (at == camPuzzleBridgeRight && !wasStamped(bridgeRight) && p9b1->visible && p9b2->visible)
        state.p9.handleButtonInput(true);
    if (wayOut.tap(Key)) solveQuest("UseKey");
}

void update() {
    wayOut.update();
    updateStands(getCurrentCamera());
    updateHandlesAndRods();
}

}  // namespace

void init() {
    objects.initLevel();
    initItems({{"Puzzle2BridgeKey", item_puzzle2BridgeKeyPickup, {0.1f, 0.15f, 0, -26.98f, 53.8f, 94.3f, 15}},
               {"RotButton1", item_rotButton1Pickup, {-0.01f, 0.1f, 0, -83.3f, 142.2f, 0, 3}},
               {"RotButton2", item_rotButton2Pickup, {-0.01f, 0.1f, 0, -83.3f, 142.2f, 0, 3}},
               {"Stick", item_stick, {0.02f, -0.033f, 0, -83.3f, 142.2f, 0, 23}},
               {"BallPlacement", item_ballPlacement, {-0.01f, -0.099f, 0, -83.3f, 142.2f, 0, 30}},
               {"Ball", item_ball, {-0.01f, -0.027f, 0, -83.3f, 142.2f, 0, 35}},
               {"Key", item_chestKeyPickup, {0, 0, 0, 165.1f, 127.2f, 42.8f, 25}}});
    initQuests(quests);
    state = {};
    delayElements.clear();
    returnElements.clear();

    state.p1.setUp(stand1Buttons, stand1Tested, Vector3::forward, false);
    state.p2.setUp(stand2Buttons, stand2Tested, Vector3::forward, false);
    state.p4.setUp(stand4Buttons, stand4Tested, Vector3::forward, false);
    state.p5.setUp(stand5Buttons, stand5Tested, Vector3::forward, false);
    state.p7.setUp(stand7Buttons, stand7Tested, Vector3::forward, false);
    state.p8.setUp(stand8Buttons, stand8Tested, Vector3::forward, false);
    state.p9.setUp(stand9Buttons, stand9Tested, Vector3::right, true);

    stateSet(handle2, 0.5f, true);
    stateSet(handle3, 1, true);

    camRight1->cameraType = CameraType::LookX100;
    camMain->cameraType = CameraType::LookX200;
    camLeft1->cameraType = CameraType::LookX200;

    setVisible({p9b2, p9b1, item_ball, item_ballPlacement, item_stick, ballPlaced, ballPlacementPlaced, stickPlaced,
                puzzle2BridgeKeyPlaced},
               false);
    setUsable({item_rotButton2Pickup, item_rotButton1Pickup, item_puzzle2BridgeKeyPickup, handle3, handle2, handle1,
               leftLeftZoom, leftForwardZoom, puzzle8Zoom, right1Zoom, puzzle1Zoom, note3},
              false);

    Log::info("{}", wayOut.particles);
    wayOut.init();
    chestKeyPlaced->visible = false;
    initSounds();
    initWalks(walks);
    pushCamera(camMain);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// Each stand comes back with its stones, their places and its tested stones as the scene has them; the stones waiting
// to move in or out are stones of the stands.
void block(Archive& archive) {
    archive(state.tookOneRotButton);
    for (Stand* stand : {&state.p1, &state.p2, &state.p4, &state.p5, &state.p7, &state.p8, &state.p9})
        stand->block(archive);
    archive.range(state.numOfPlacedRod2Items, 0, 3);
    Elements stones;
    for (Stand* stand : {&state.p1, &state.p2, &state.p4, &state.p5, &state.p7, &state.p8, &state.p9})
        stones.insert(stones.end(), stand->buttons.begin(), stand->buttons.end());
    for (List<EffectElement>* entries : {&delayElements, &returnElements}) {
        archive.growing(*entries, stones.size());
        archive.require(std::ranges::all_of(*entries,
                                            [&](const EffectElement& entry) {
                                                return contains(stones, entry.reference) && entry.remainingDelay <= 2;
                                            }),
                        "a waiting stone is out of place");
    }
}

}  // namespace vellaro::Level16
