// The key stairs. A staircase in the middle of the courtyard turns to where the keys in its holder send it: a key in
// the triangle to the upper left door, keys in the three circles to the portal, keys in the two squares to the upper
// right door. Upstairs on the left a wheel uncovers a maze of turning tiles, whose mover frees the key of the lower
// right door; beside that door two columns set into their windows open it on a board of swapping tiles, which frees the
// second key. Upstairs on the right a second wheel uncovers a second board over the portal key, and a lever behind the
// lower left door, whose two handles open it, frees the third key. The first key lies in a block of ice by the holder.
//
// Stopped on its way from the middle to the right, the staircase faces a gate in the upper wall. Keys in the first and
// the last of the four slots behind it, and none in the two between, open the cupboard of the third note.
#include <algorithm>

#include "levels/common/key_place.h"
#include "levels/common/particles.h"
#include "levels/common/refusal.h"
#include "levels/episode3/level54/objects.h"
#include "levels/episode3/level54/swappers.h"
#include "platform/core/clock.h"
#include "puzzles/rotator_maze_puzzle.h"

namespace vellaro::Level54 {
namespace {

using namespace LevelBase54;

enum Items { Key1, Key2, Key3, KeyDoorBottom, PortalKey };
const std::initializer_list<int> keys{Key1, Key2, Key3};
// What a slot holds: the item of its key, or this.
constexpr int emptySlot = -1;

const Quests quests{"GetKey1",
                    "OpenPuzzle1Hider",
                    "GetKeyDoorBottom",
                    "OpenSwapper1Door",
                    "SolveSwapper1AndGetKey2",
                    "OpenSwapper2Hider",
                    "SolveSwapper2AndGetPortalKey",
                    "GetKey3",
                    "UsePortalKey"};

const ItemTransformOffset keyInSlot{0, 0, 0, -132.19f, 69.3f, -77.3f, 16};

// The staircase rests towards the upper left door, in the middle before the portal, or towards the upper right door,
// and the handles of the lower left door snap to the same three stops of their way.
enum StairRest { TowardsLeftDoor, TowardsPortal, TowardsRightDoor };
const Hotspots& hotspots3 = hotspots2;
constexpr float stairSpeed = 0.5f;
// Where the staircase faces the secret gate, on its way from the middle to the right.
constexpr float facesGateFrom = 0.6304201f, facesGateTo = 0.7914914f;

// A board starts with its seventh tile in place and the other eight in one ring, seven swaps from order.
constexpr SwapperOrder startOrder{4, 5, 1, 0, 8, 3, 6, 2, 7};

const Zoom zooms[] = {
    {middleZoom, camStairs, {}, 4},
    {bottomLeftZoom, camDoorLeftBottom, {camLeftVia}, 1.5f},
    {bottomRightZoom, camDoorRightBottom, {camRightVia}, 1.5f},
    {leftDoorInZoom, camP1},
    {rightDoorZoom, camP3},
    {stairsUpZoom, camTopStairs, {camStairsVia}, 2},
    {topLeftZoom, camTopWheel},
    {mine2Zoom, camMine2},
    {topRightZoom, camWheel2},
    {topRightPortZoom, camP5},
    {topRightMidZoom, camTopPortalKey},
    {secretZoom, camSecretClose},
};

const Walk walks[] = {
    {{}, camStart, AudioLib::snowWalkDeep},
    {camStart, camMain, AudioLib::snowRockWalk},
    {camMain, camStairs, AudioLib::snowWalk},
    {camStairs, camDoorRightBottom, AudioLib::snowWalk},
    {camStairs, camDoorLeftBottom, AudioLib::snowWalk},
    {camDoorLeftBottom, camP1, AudioLib::rockWalk},
    {camStairs, camTopStairs, AudioLib::rockRun},
    {camTopStairs, camTopLeftIn, AudioLib::rockWalk},
    {camTopLeftIn, camTopWheel, AudioLib::rockWalk},
    {camTopLeftIn, camMine2, AudioLib::rockWalk},
    {camDoorRightBottom, camP3, AudioLib::rockWalk},
    {camTopStairs, camSecretClose, AudioLib::rockWalk},
    {camTopStairs, camTopRightIn, AudioLib::rockWalk},
    {camTopRightIn, camWheel2, AudioLib::rockWalk},
    {camTopRightIn, camP5, AudioLib::rockWalk},
    {camTopRightIn, camTopPortalKey, AudioLib::rockWalk},
    {camTopStairs, camPortalInside, AudioLib::rockWalk},
};

const Pickup pickups[] = {
    {item_key1, Key1, "GetKey1"},
    {item_key2, Key2, "SolveSwapper1AndGetKey2"},
    {item_key3, Key3, "GetKey3"},
    {item_DoorBottom, KeyDoorBottom, "GetKeyDoorBottom"},
    {item_portalKey, PortalKey, "SolveSwapper2AndGetPortalKey"},
};

const GatePortal wayOut{portalGate,      zadnji,    portalKeyPlace, portalKeyPlaced,
                        camPortalInside, PortalKey, "UsePortalKey"};

// The six slots of the holder, by their shapes, and the four behind the secret gate. Any key fits any slot.
// A slot takes the tap that began on it.
const KeyPlace keySlots[] = {{triPlace, triPlaced, true},          {circlePlace1, circledPlaced1, true},
                             {circlePlace2, circledPlaced2, true}, {circlePlace3, circledPlaced3, true},
                             {squarePlace1, squarePlaced1, true},  {squarePlace2, squarePlaced2, true}};
const KeyPlace secretSlots[] = {{secretPlace1, keySecretPlaced1, true},
                                {secretPlace2, keySecretPlaced2, true},
                                {secretPlace3, keySecretPlaced3, true},
                                {secretPlace4, keySecretPlaced4, true}};
constexpr int keySlotCount = 6;

// A wheel, turned far enough and let go of, shows what it opened while it opens it. The maze's hider only slides away;
// the board's stops taking taps at once.
struct Wheel {
    SceneElement wheel, hider, camera;
    float hiderSpeed;
    bool hiderLetsGo;
    const char* quest;
};
const Wheel wheels[] = {
    {leftWheelStart, mine2Hider, camActions2, 1, false, "OpenPuzzle1Hider"},
    {wheel2, topRightHider, camActionUp, 0.5f, true, "OpenSwapper2Hider"},
};

struct State {
    RotatorMazePuzzle rotatorMazePuzzle1;
    bool startCamWasTriggered = false;
    SwapperOrder s1Order = startOrder, s2Order = startOrder;
    SwapperSelection swappers;
    // The holder's slot areas and the keys shown in them, as the save has always held them.
    Array<ElementRef, keySlotCount> keySlotAreas, keySlotElements;
    // Only the first six are slots; the rest stay empty.
    Array<int, 9> keySlotSelections = Array<int, 9>::filled(emptySlot);
    Array<int, 4> secretSelections = Array<int, 4>::filled(emptySlot);
    bool solvedSwapper1Door = false;
} state;

// A door whose board, once in order, makes its key pickable after a moment.
struct Board {
    SceneList tiles, places;
    SwapperOrder State::*order;
    SceneElement door, key;
    float doorDelay;
};
const Board boards[] = {
    {swapperList, empSList, &State::s1Order, doorKeyBottom2, item_key2, 1},
    {swapper2_List, empP2_List, &State::s2Order, doorPkey, item_portalKey, 0.7f},
};

Handle<ParticleSystem> pParticlesSnowDrop, pParticlesSnowDrop2;

void initSounds() {
    const Sound keyGoesIn = once(AudioLib::useSmall_01_V3);
    for (const Elements& shown : {circledPlacedList.get(), squarePlacedList.get(), keySecretPlacedList.get()}) {
        for (const ElementRef key : shown) key->soundActivate = keyGoesIn;
    }
    triPlaced->soundActivate = keyLeftPlaced->soundActivate = keyGoesIn;
    rotatingStairs->soundSlide = once(AudioLib::rockSlide_05_V3, 1, {Sound::DEFAULT_MIN_DISTANCE, 500});
    for (const ElementRef button : p1BList) button->soundActivate = once(AudioLib::rockDragShort);
    for (const ElementRef tile : p1RotoList) tile->soundSlide = once(AudioLib::rockSlide_04_V3, 0.6f);
    for (const ElementRef heavy :
         {doorLeftBottom, topLeftDoor, topRightDoor, mine2Hider, doorRightBottom, topRightHider})
        heavy->soundSlide = once(AudioLib::rockSlide_05_V3);
    for (const ElementRef light : {dLefth1, dLefth2, doorKey2, leftcolumnUp, rightcolumnUp, doorKeyBottom2,
                                   handle2door1, doorPkey, gateSecret, doorSecret})
        light->soundSlide = once(AudioLib::rockSlide_04_V3);
    columnCoverRight->soundSlide = once(AudioLib::rockSlide_06_V3);
    for (const Elements& ice : {iceList.get(), iceImplodeList.get()}) {
        for (const ElementRef stage : ice) stage->soundActivate = once(AudioLib::iceCracks);
    }
    for (const Board& board : boards) {
        for (const ElementRef tile : board.tiles) tile->soundCustom = once(AudioLib::rockDragShort);
    }
    for (const Wheel& wheel : wheels) wheel.wheel->soundSlide = once(AudioLib::weirdMotor);
    initWalks(walks);
}

// An arrow pressed that cannot move the ball answers, so that the player learns that the ball cannot go that way
// rather than that the arrow does nothing.
void processMaze(InteractionEventType type) {
    RotatorMazePuzzle& maze = state.rotatorMazePuzzle1;
    const bool presses =
        type == InteractionEventType::Up && !maze.solved && !maze.animating && focusedIndex(p1BList) >= 0;
    const Vector2 from = maze.moverCurrentPos;
    maze.Process(type);
    if (presses && maze.moverCurrentPos == from) refuse();
}

void buildMaze() {
    const Grid<ElementRef> empties{{empP1_3, empP1_5}, {empP1_7, empP1_9}};
    const Grid<ElementRef> rotators{{p1Roto1, p1Roto2}, {p1Roto3, p1Roto4}};
    state.rotatorMazePuzzle1 = RotatorMazePuzzle(p1Mover, empP1_start, empP1_end, empties, rotators, p1BList);
}

// The staircase
// --------------------------------------------------------------------------------------------------------

bool allShown(const Elements& keysShown) {
    return std::ranges::all_of(keysShown, [](ElementRef key) { return key->visible; });
}

// The first arrangement that the holder shows, or -1. The triangle outweighs every other.
int stairTarget() {
    if (triPlaced->visible) return TowardsLeftDoor;
    if (allShown(circledPlacedList)) return TowardsPortal;
    if (allShown(squarePlacedList)) return TowardsRightDoor;
    return -1;
}

// Without an arrangement it stays where it is, between two rests too.
void updateStairs() {
    if (const int target = stairTarget(); target >= 0)
        moveTowardsHotspot(rotatingStairs, hotspots3[target], stairSpeed * LevelTime::deltaTime);
    rotatingStairs->commited = rotatingStairs->current;
}

bool stairsAt(StairRest rest) { return selectedHotspot(rotatingStairs, hotspots3) == rest; }

bool facesLeftRoom() { return stairsAt(TowardsLeftDoor) && wasStamped(topLeftDoor); }
bool facesRightRoom() { return stairsAt(TowardsRightDoor) && wasStamped(topRightDoor); }

void goInside() {
    if (!topInsideZoom->focused) return;
    if (facesLeftRoom()) pushCamera(camTopLeftIn);
    if (facesRightRoom()) pushCamera(camTopRightIn);
}

// A door dragged down past 0.7 and let go of sinks the rest of the way.
void updateUpperDoors() {
    for (const ElementRef door : {topLeftDoor, topRightDoor}) {
        if (door->current <= 0.7f || door->focused) continue;
        door->usable = false;
        stampNow(door);
    }
}

// The slots
// -------------------------------------------------------------------------------------------------------------

template <std::size_t N, int M>
void tapSlots(const KeyPlace (&slots)[N], Array<int, M>& held) {
    for (int j = 0; j < static_cast<int>(N); ++j) held[j] = slots[j].afterTap(held[j] + 1, keys) - 1;
}

// Whichever keys they are, in the first and the last slot and in neither of the two between.
void updateSecretSlots() {
    const Array<int, 4>& held = state.secretSelections;
    const bool opens = held[0] != emptySlot && held[3] != emptySlot && held[1] == emptySlot && held[2] == emptySlot;
    if (opens && stampNow(doorSecret, 1, 0.125f)) note3->usable = true;
}

// The gate opens only while the staircase faces it, which it does only when it has been stopped part-way. Tapped
// while shut and out of line, it answers, so that the player learns that it is shut rather than that it is scenery.
void tapGate() {
    if (!gateSecret->focused || wasStamped(gateSecret)) return;
    const float stairs = rotatingStairs->current;
    if (stairs <= facesGateFrom || stairs >= facesGateTo)
        refuse();
    else if (stampNow(gateSecret, 1, 0))
        secretZoom->usable = true;
}

// The lower doors and the upper wheels --------------------------------------------------------------------------------

void placeBottomKey() {
    removeUsedItem();
    for (const ElementRef cover : {columnCoverLeft, columnCoverRight}) stampNow(cover, 0.8f, 0.4f);
    pParticlesSnowDrop->play();
    pParticlesSnowDrop2->play();
    keyLeftPlaced->visible = true;
}

// Each handle pulled down to its end opens the door by half; let go of, a handle snaps to the nearest third.
void updateLowerLeftDoor() {
    int down = 0;
    for (const ElementRef handle : {dLefth1, dLefth2}) down += pickHotspotIndex(handle, hotspots3) == TowardsRightDoor;
    stateTowards(doorLeftBottom, 0.5f * static_cast<float>(down), 1, true, false);
    leftDoorInZoom->usable = down == 2;
    if (down == 2) setUsable({dLefth1, dLefth2}, false);
    for (const ElementRef handle : {dLefth1, dLefth2}) {
        if (!handle->focused) moveTowardsHotspot(handle, *pickHotspot(handle, hotspots3), LevelTime::deltaTime);
    }
}

// Each column whose top stands in its window opens the door by half. Both there and let go of, they stay.
void updateLowerRightDoor() {
    const bool leftIn = leftcolumnUp->current > 0.2f && leftcolumnUp->current < 0.45f;
    const bool rightIn = rightcolumnUp->current > 0.55f && rightcolumnUp->current < 0.78f;
    stateTowards(doorRightBottom, 0.5f * static_cast<float>(leftIn + rightIn), 1, true, false);
    const bool open = leftIn && rightIn && !leftcolumnUp->focused && !rightcolumnUp->focused;
    rightDoorZoom->usable = open;
    if (!open) return;
    setUsable({leftcolumnUp, rightcolumnUp}, false);
    if (state.solvedSwapper1Door) return;
    state.solvedSwapper1Door = true;
    solveQuest("OpenSwapper1Door");
}

// Only once it has been let go of.
void updateWheels() {
    for (const Wheel& wheel : wheels) {
        if (wheel.wheel->current <= 0.7f || wheel.wheel->focused || wasStamped(wheel.wheel)) continue;
        showActionCamera(wheel.camera, 2, 0, 0.8f);
        stampNow(wheel.wheel);
        stampNow(wheel.hider, wheel.hiderSpeed);
        wheel.wheel->usable = false;
        if (wheel.hiderLetsGo) wheel.hider->usable = false;
        solveQuest(wheel.quest);
    }
}

// Let go of past half-way, the lever opens the two doors over the third key.
void dragLever(InteractionEventType type) {
    if (!leverPortal->focused) return;
    for (const ElementRef moved : {leverPortal, handle2door1, handle2door2}) dragBy(type, moved, -0.5f * difference.x);
    if (type != DragEnd || leverPortal->current <= 0.5f) return;
    for (const ElementRef moved : {leverPortal, handle2door1, handle2door2}) stampNow(moved);
    leverPortal->usable = false;
    item_key3->usable = true;
}

// Three taps: a crack, a deeper one, and the burst.
void breakIce() {
    if (ice3->visible) {
        ice3->visible = false;
        setVisible(iceImplodeList, true);
        destroyIce->usable = false;
        for (const ElementRef piece : iceImplodeList) stampNow(piece, 2.5f);
    } else if (ice2->visible) {
        ice2->visible = false;
        ice3->visible = true;
    } else if (ice1->visible) {
        ice1->visible = false;
        iceCrack1->visible = false;
        ice2->visible = true;
    }
}

// The rewards of the puzzles ------------------------------------------------------------------------------------------

void updateRewards() {
    if (state.rotatorMazePuzzle1.solved && stampNow(doorKey2)) item_DoorBottom->usable = true;
    for (const Board& board : boards) {
        if (wasStamped(board.door) || !checkIfSwapCorrect(state.*board.order)) continue;
        stampNow(board.door, 1, board.doorDelay);
        setUsable(board.tiles, false);
        board.key->usable = true;
    }
}

// The entry points -------------------------------------------------------------------------------------------------

void startCamera() {
    if (state.startCamWasTriggered) return;
    state.startCamWasTriggered = true;
    pushCamera(camMain, {.via = {camStart}, .speed = 0.3f});
    limitCameraStackFromHere();
}

void drag(InteractionEventType type) {
    dragLever(type);
    for (const Wheel& wheel : wheels) {
        if (wheel.wheel->focused) dragRotate(type, wheel.wheel, true, -1.2f, 20);
    }
    for (const ElementRef pulled : {topLeftDoor, topRightDoor, dLefth1, dLefth2}) {
        if (pulled->focused) dragBy(type, pulled, difference.y);
    }
    for (const ElementRef column : {leftcolumnUp, rightcolumnUp}) {
        if (column->focused) dragBy(type, column, 0.7f * difference.y);
    }
}

void tap() {
    wayOut.tap();
    followZooms(zooms);
    goInside();
    takePickups(pickups);
    tapSlots(keySlots, state.keySlotSelections);
    tapSlots(secretSlots, state.secretSelections);
    updateSecretSlots();
    if (rigthKeyPlace->focused && !keyLeftPlaced->visible) {
        if (usingItem(KeyDoorBottom))
            placeBottomKey();
        else if (holdingItem())
            refuse();
    }
    if (destroyIce->focused) breakIce();
    tapGate();
}

void update() {
    startCamera();
    updateRewards();
    updateStairs();
    topInsideZoom->usable = facesLeftRoom() || facesRightRoom();
    updateWheels();
    updateUpperDoors();
    updateLowerLeftDoor();
    updateLowerRightDoor();
    wayOut.update();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    state = {};
    for (int j = 0; j < keySlotCount; ++j) {
        state.keySlotAreas[j] = keySlots[j].target;
        state.keySlotElements[j] = keySlots[j].shownKey;
    }
    for (const ElementRef view : {camTopLeftIn, camTopRightIn, camStairs}) view->cameraType = CameraType::LookX50;

    wayOut.init();
    pParticlesSnowDrop = stoppedParticles("V3SnowDrop");
    pParticlesSnowDrop2 = stoppedParticles("V3SnowDrop2");
    initItems({{"Key1", item_key1, keyInSlot},
               {"Key2", item_key2, keyInSlot},
               {"Key3", item_key3, keyInSlot},
               {"KeyDoorBottom", item_DoorBottom, {0, 0, 0, 145.3f, 48.6f, -19.11f, 12}},
               {"PortalKey", item_portalKey, {0, 0, 0, -8.1f, -6.9f, -55.4f, 12}}});
    setUsable({item_key2, item_key3, item_DoorBottom, item_portalKey, note3, secretZoom}, false);
    setVisible(keySecretPlacedList, false);

    buildMaze();
    setUsable({topInsideZoom, leftDoorInZoom, rightDoorZoom}, false);
    currentToHotspot(rotatingStairs, hotspots3[TowardsPortal]);
    for (const KeyPlace& slot : keySlots) slot.shownKey->visible = false;
    keyLeftPlaced->visible = false;
    setVisible({ice2, ice3}, false);
    setVisible(iceImplodeList, false);

    pushCamera(camStart);
    initSounds();
}

void processEvent(InteractionEventType type) {
    processMaze(type);
    for (const Board& board : boards)
        updateSwapperPositions(type, state.swappers, board.tiles, board.places, state.*board.order);
    route(type, drag, tap, update);
}

// The orders are places to look up, the selection two tiles of the boards picked in turn, and the slots hold keys. Each
// key is in one place at most, and the three entries past the holder's six slots are always empty.
void block(Archive& archive) {
    archive(state.rotatorMazePuzzle1, state.startCamWasTriggered);
    archive.permutation(state.s1Order);
    archive.permutation(state.s2Order);

    Elements tiles = swapperList;
    tiles.insert(tiles.end(), swapper2_List.begin(), swapper2_List.end());
    archive.optionalMember(state.swappers.swapperFirst, tiles);
    archive.optionalMember(state.swappers.swapperSecond, tiles);
    archive.require(state.swappers.swapperFirst || !state.swappers.swapperSecond,
                    "a second tile is picked before a first");
    archive(state.swappers.countdownToSwap);
    archive.require(between(state.swappers.countdownToSwap, -1, 0.25f), "a swap is due too late");

    archive.fixed(state.keySlotAreas, state.keySlotElements);
    archive.optionalIndex(state.keySlotSelections, static_cast<int>(keys.size()));
    archive.optionalIndex(state.secretSelections, static_cast<int>(keys.size()));
    archive(state.solvedSwapper1Door);

    for (int j = keySlotCount; j < state.keySlotSelections.size(); ++j)
        archive.require(state.keySlotSelections[j] == emptySlot, "a slot that does not exist holds a key");
    for (const int key : keys) {
        const auto count =
            std::ranges::count(state.keySlotSelections, key) + std::ranges::count(state.secretSelections, key);
        archive.require(count <= 1, "a key is in two slots");
    }
}

}  // namespace vellaro::Level54
