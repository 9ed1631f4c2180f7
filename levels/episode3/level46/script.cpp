// The crystal mine under the snow. The player drags the entrance door up, climbs a tower and crosses a bridge to the
// first field of buttons, climbs down the second tower for the key of the front door, and puts it in the lock beside
// the middle door. Past it the way forks: to the left a door handle, a board of pointers and the bowtie key, and a
// house whose door is held by a drum and two bolts, with two more fields of buttons and the triangle; to the right a
// door for the bowtie key, a board of pointers and the hex, and a house for the hex with two boards of pointers and the
// portal key. The triangle opens the lift, whose lever carries the player up to the portal. A note waits behind a
// slab in the right house, for one who turns every pointer of the other three boards onto a tall capsule at once.
#include "levels/episode3/level46/script.h"

#include <algorithm>
#include <cmath>

#include "levels/common/portal.h"
#include "levels/common/sounds.h"

namespace vellaro::Level46 {
namespace {

using namespace LevelBase46;

enum Items { Key, Hex, Triangle, FrontKey, PortalKey };

const Quests quests{"OpenDoor",           "SolveMine1",      "PlaceDoorKey",      "GetBowtie",  "GetHex",
                    "SolveAim3",          "SolveAim4GetKey", "OpenDoorMechanism", "SolveMine2", "SolveMine3GetTriangle",
                    "PlaceTriangleUseKey"};

// The lift lever's three rests, and the six of the drum that holds the bolts, half a turn apart from 0 to 1.
const Hotspots hotspots3 = regularHotspots(2);
const Hotspots hotspots7 = regularHotspots(6);

const GatePortal wayOut{portalGate,       zadnji,    portalKeyPlace,       portalKeyPlaced,
                        camPortalThrough, PortalKey, "PlaceTriangleUseKey"};

const Zoom zooms[] = {
    {p1aZoom, camMiddle2, {camChooseStart}, 1.3f},
    {startLeftZoom, camDoorLeft, {}, 2},
    {startRightZoom, camDoorRight, {}, 2},
    {startMidZoom, camMiddleDoor, {}, 2},
    {goInStartLeftZoom, camTopBridge, {camLaddersBottom, camLaddersTop, camLaddersTurn}},
    {startPuzzleZoom, camPuzzleOne, {}, 2},
    {topGoDownZoom, camBottom2Door, {camLadders2Via, camLadders2Top, camLadders2Bot}},
    {startRightOutZoom, camMiddle2},
    {sRZoom1, camUpReverse2, {camLadders2Bot, camLadders2Top, camUpReverse}},
    {upReverse1Zoom, camTower1BottomReverse, {camTowerReverse1, camLaddersTop, camLaddersBottom}},
    {bottom1ReverseZoom, camMiddle2},
    {goMiddleZoom, camMid, {camMiddleVia}, 1.3f},
    {goLeftZoom, camFork2, {}, 2},
    {houseLDoorZoom, camRightDoor, {}, 2},
    {houseRDoorZoom, camHouseLDoor, {}, 2},
    {goRightZoom, camFork0, {}, 2},
    {right1Zoom, camHouseRDoor, {}, 2},
    {right2Zoom, camRoomRDoor, {}, 2},
    {goElevatorZoom, camDoorElev, {}, 2},
    {elevInsideZoom, camInElevator, {}, 2},
    {goInHouseZoom, camP1b, {}, 2},
    {p1bZoom, camP1b},
    {roomLItemZoom, camRoomLItem},
    {houseLZoom, camHouseL},
    {p2aZoom, camP2a},
    {p3aZoom, camP3a},
    {houseLItemZoom, camHouseLItem},
    {goInHouse2Zoom, camP2b, {camP2bVia1}, 2},
    {roomRItemZoom, camRoomRItem},
    {houseRZoom, camHouseR},
    {p3bZoom, camP3b},
    {p4bZoom, camP4b},
    {houseRItemZoom, camHouseRItem},
    {portalZoom, camPortal},
};

const Walk walks[] = {
    {{}, camStart, AudioLib::rockWalk},
    {camStart, camMiddle2, AudioLib::snowWalk},
    {camMiddle2, camDoorLeft, AudioLib::rockWalk},
    {camDoorLeft, camTopBridge, AudioLib::rockWalk},
    {camTopBridge, camPuzzleOne, AudioLib::rockWalk},
    {camTopBridge, camBottom2Door, AudioLib::rockRun},
    {camBottom2Door, camMiddle2, AudioLib::snowWalk},
    {camMiddle2, camMiddleDoor, AudioLib::snowWalk},
    {camMiddleDoor, camMid, AudioLib::snowRockWalk},
    {camMid, camFork2, AudioLib::snowWalk},
    {camFork2, camRightDoor, AudioLib::snowWalk},
    {camRightDoor, camP1b, AudioLib::rockWalk},
    {camP1b, camRoomLItem, AudioLib::rockWalk},
    {camFork2, camHouseLDoor, AudioLib::snowWalk},
    {camHouseLDoor, camHouseL, AudioLib::rockWalk},
    {camHouseL, camP2a, AudioLib::rockWalk},
    {camHouseL, camHouseLItem, AudioLib::rockWalk},
    {camHouseL, camP3a, AudioLib::rockWalk},
    // The one short way, a few steps in the snow.
    {camMid, camFork0, AudioLib::snowWalk, 1, false},
    {camFork0, camHouseRDoor, AudioLib::snowWalk},
    {camFork0, camRoomRDoor, AudioLib::snowWalk},
    {camRoomRDoor, camP2b, AudioLib::rockWalk},
    {camP2b, camRoomRItem, AudioLib::rockWalk},
    {camHouseRDoor, camHouseR, AudioLib::rockWalk},
    {camHouseR, camP3b, AudioLib::rockWalk},
    {camHouseR, camP4b, AudioLib::rockWalk},
    {camHouseR, camHouseRItem, AudioLib::rockWalk},
    {camMid, camDoorElev, AudioLib::snowRockWalk},
    {camDoorElev, camInElevator, AudioLib::rockWalk},
    {camInElevator, camElevatorTurn, AudioLib::rockWalk},
    {camElevatorTurn, camPortal, AudioLib::rockWalk},
    {camPortal, camPortalThrough, AudioLib::rockWalk},
};

// The things that are taken where a door has begun to open over them, and the quest each closes.
const Pickup pickups[] = {
    {keyPickup, Key, "GetBowtie", triangleItemDoor},
    {hexPickup, Hex, "GetHex", hexItemDoor},
    {trianglePickup, Triangle, "SolveMine3GetTriangle", triangleDoor},
    {portalKeyPickup, PortalKey, "SolveAim4GetKey", portalKeyItemDoor},
};

// The things put in a lock, the door each opens at that rate, and the way it opens.
struct Lock {
    ItemPlace place;
    SceneElement door;
    float rate;
    SceneElement way;
};
const Lock locks[] = {
    {{keyPlace, keyPlaced, Key, true}, roomRDoor, 0.9f, goInHouse2Zoom},
    {{hexPlace, hexPlaced, Hex, true}, doorHouseR, 0.9f, houseRZoom},
    {{trianglePlace, trianglePlaced, Triangle, true}, doorElevatorFront, 1, elevInsideZoom},
};
// The lock of the front door, for the key taken through the grate.
const ItemPlace frontLock{keyOutTake, keyPlacedStart2, FrontKey, true};

// A solved board, once: the view that shows what it opened, and that door at its rate.
struct Reward {
    bool (*solved)();
    SceneElement camera;
    float duration, transition;
    SceneElement door;
    float rate;
    SceneElement way = {};
    const char* quest = nullptr;
};
const Reward rewards[] = {
    {[] { return state.aimPuzzle1.solved; }, camRoomLItem, 2, 0.5f, triangleItemDoor, 0.7f},
    {[] { return state.aimPuzzle2.solved; }, camRoomRItem, 2, 0.5f, hexItemDoor, 0.7f},
    {[] { return state.aimPuzzle3.solved; }, camP3bAction, 2, 0.5f, p4bCover, 1, {}, "SolveAim3"},
    {[] { return state.aimPuzzle4.solved; }, camHouseRItem, 2, 0.5f, portalKeyItemDoor, 0.7f},
    {[] { return state.minePuzzle1.solved; }, camP1Action, 1.7f, 0.5f, doorTopSmall, 0.9f, topGoDownZoom, "SolveMine1"},
    {[] { return state.minePuzzle2.solved; }, camP3a, 2.5f, 1, p3aCover, 0.5f, {}, "SolveMine2"},
    {[] { return state.minePuzzle3.solved; }, camP3aAction, 2, 0.5f, triangleDoor, 0.5f},
};

// The bolts of the left house's door, each slid by its own handle the way it draws out of the frame.
struct Bolt {
    SceneElement handle, bolt;
    float rate;
};
const Bolt bolts[] = {{doorMechLMove, doorMechL, 0.5f}, {doorMechRMove, doorMechR, -0.5f}};

void initSounds() {
    const Sound slide3 = once(AudioLib::rockSlide_03_V3), slide4 = once(AudioLib::rockSlide_04_V3),
                slide5 = once(AudioLib::rockSlide_05_V3), slide7 = once(AudioLib::rockSlide_07_V3),
                placed = once(AudioLib::useSmall_01_V3), bigDoor = once(AudioLib::doorLarge_01_V3),
                button = once(AudioLib::rockDragShort);
    const auto slides = [](std::initializer_list<ElementRef> moving, const Sound& sound) {
        for (const ElementRef each : moving) each->soundSlide = sound;
    };
    noteHider->soundSlide = slide4;
    doorEntrance->soundSlide = slide5;
    doorFrontMain->soundActivate = bigDoor;
    doorFrontRight->soundActivate = bigDoor;
    keyPlacedStart2->soundActivate = placed;
    keyPlacedStart2->soundSlide = slide3;
    for (const ElementRef each : mine1bList) each->soundActivate = button;
    doorTopSmall->soundSlide = slide5;
    item_keyPlacedStart->soundActivate = placed;
    item_keyPlacedStart->soundSlide = slide3;
    handle->soundSlide = slide4;
    roomLDoor->soundSlide = slide5;
    slides({p1bR1, p1bR2}, slide7);
    slides({p1bC1, p1bC2}, slide3);
    triangleItemDoor->soundSlide = slide4;
    doorMech->soundSlide = slide7;
    slides({doorMechL, doorMechR}, slide3);
    doorHouse1->soundActivate = bigDoor;
    for (const SceneList& field : {mine2bList, mine3bList}) {
        for (const ElementRef each : field) each->soundActivate = button;
    }
    keyPlaced->soundActivate = placed;
    roomRDoor->soundSlide = slide5;
    slides({p2bR1, p2bR2, p2bR3}, slide7);
    slides({p2bC1, p2bC2}, slide3);
    hexItemDoor->soundSlide = slide4;
    hexPlaced->soundActivate = placed;
    doorHouseR->soundSlide = slide5;
    slides({p3bR1, p3bR2}, slide7);
    slides({p3bC1, p3bC2, p3bC3}, slide3);
    p4bCover->soundSlide = once(AudioLib::rockSlide_02_V3);
    empP4bBase->soundSlide = slide5;
    for (const ElementRef each : p4bRList) each->soundSlide = slide7;
    for (const ElementRef each : p4bCList) each->soundSlide = slide3;
    portalKeyItemDoor->soundSlide = slide4;
    p3aCover->soundSlide = slide5;
    triangleDoor->soundSlide = slide4;
    trianglePlaced->soundActivate = placed;
    doorElevatorFront->soundActivate = slide5;
    holderElevator->soundSlide = once(AudioLib::weirdMotor);
    wayOut.init();
}

// A field of buttons whose groups of lamps each count the pressed buttons near them. How near is set by the field's
// first button and the lamp of its first group.
MinePuzzle mineField(const Elements& buttons, Rows<ElementRef> lamps, List<int> counts) {
    const float near = distance(buttons[0]->gameObject->position(), lamps[0][0]->gameObject->position());
    MinePuzzle field(buttons, std::move(lamps), near);
    field.registerSolution(std::move(counts));
    return field;
}

// A board of pointers, each set going from where it starts.
AimPuzzle aimBoard(std::initializer_list<std::pair<ElementRef, float>> pointers, const Elements& capsules,
                   List<int> heights) {
    Elements turning;
    for (const auto& [pointer, start] : pointers) {
        stateSet(pointer, start, true);
        turning.push_back(pointer);
    }
    return AimPuzzle(turning, capsules, std::move(heights));
}

void buildPuzzles() {
    state.minePuzzle1 = mineField(mine1bList, {{mine1Light1}, {mine1Light2_1, mine1Light2_2}}, {1, 2});
    state.minePuzzle2 =
        mineField(mine2bList, {{m2Solo1}, {m2double1_1, m2double1_2}, {m2double2_1, m2double2_2}}, {1, 2, 2});
    state.minePuzzle3 = mineField(
        mine3bList, {{m3Solo1_1}, {m3triple1_1, m3triple1_2, m3triple1_3}, {m3double1_1, m3double1_2}, {m3Solo1_2}},
        {1, 3, 2, 1});
    state.aimPuzzle1 = aimBoard({{p1bR1, 0.25f}, {p1bR2, 0.75f}}, {p1bC1, p1bC2}, {1, 1});
    state.aimPuzzle2 = aimBoard({{p2bR1, 0}, {p2bR2, 0.25f}, {p2bR3, 0.5f}}, {p2bC1, p2bC2}, {1, 2});
    state.aimPuzzle3 = aimBoard({{p3bR1, 0}, {p3bR2, 0.25f}}, {p3bC1, p3bC2, p3bC3}, {1, 1, 2});
    state.aimPuzzle4 =
        aimBoard({{p4bR1, 0.75f}, {p4bR2, 0.75f}, {p4bR3, 0.75f}, {p4bR4, 0}, {p4bR5, 0.5f}, {p4bR6, 0}, {p4bR7, 0.5f}},
                 p4bCList, {1, 1, 2, 2, 1, 2});
}

// Taps ---------------------------------------------------------------------------------------------------------------

void takeThings() {
    takePickups(pickups);
    // The front door's key, seen through the grate of the tower's foot, is taken there and lets the door open.
    if (keyInsideTake->focused && item_keyPlacedStart->visible) {
        takeItem(FrontKey);
        stampNow(doorFrontRight);
        setUsable({startRightOutZoom, sRZoom1}, true);
    }
}

void useItems() {
    for (const Lock& lock : locks) {
        if (!lock.place.put()) continue;
        stampNow(lock.door, lock.rate);
        lock.way->usable = true;
    }
    if (frontLock.put()) {
        stampNow(keyPlacedStart2, 1.2f);
        solveQuest("PlaceDoorKey");
    }
}

void tap() {
    followZooms(zooms);
    if (wayOut.tap()) portalGate->usable = true;
    takeThings();
    useItems();
}

// Drags --------------------------------------------------------------------------------------------------------------

// Pushed up past 0.7, the entrance door goes the rest of the way.
void liftEntrance(InteractionEventType type) {
    dragBy(type, doorEntrance, difference.y * 0.5f);
    if (type != DragEnd || doorEntrance->current <= 0.7f || !stampNow(doorEntrance)) return;
    doorEntrance->usable = false;
    goInStartLeftZoom->usable = true;
    solveQuest("OpenDoor");
}

// Slid past 0.7 to the left, the handle goes the rest of the way, and the door of the left room follows it.
void slideHandle(InteractionEventType type) {
    dragBy(type, handle, difference.x * -0.5f);
    if (type != DragEnd || handle->current <= 0.7f) return;
    stampNow(handle);
    handle->usable = false;
}

// The drum turns with either handle; only at its first rest do the bolts line up with their slots, and then a handle
// draws its bolt instead.
void workDoorMechanism(InteractionEventType type) {
    const bool free = selectedHotspot(doorMech, hotspots7) == 0;
    for (const Bolt& each : bolts) {
        if (!each.handle->focused || !free) continue;
        dragBy(type, each.bolt, difference.x * each.rate);
        if (type == DragEnd && each.bolt->current > 0.7f) {
            stampNow(each.bolt);
            each.bolt->usable = false;
            each.handle->visible = false;
        }
        return;
    }
    if (doorMechLMove->focused || doorMechRMove->focused) dragBy(type, doorMech, difference.y * 0.5f);
}

// Pushed up, the lever drives the lift up, pushed down it drives it down, the faster the farther, for as long as it is
// held. At the top the view turns to the portal and the lever lets go.
void rideLift(InteractionEventType type) {
    dragBy(type, leverElevator, difference.y);
    const float speed = std::clamp((std::abs(difference.y) - 0.1f) * 0.002f, 0.f, 0.0008f);
    const float step = speed * LevelTime::deltaTime * 120;
    if (leverElevator->current < 0.4f) stateOffset(holderElevator, step, true);
    if (leverElevator->current > 0.6f) stateOffset(holderElevator, -step, true);
    if (holderElevator->current == 1 && leverElevator->current < 0.4f) {
        pushCamera(camElevatorTurn);
        leverElevator->focused = false;
    }
}

void drag(InteractionEventType type) {
    if (doorEntrance->focused) liftEntrance(type);
    if (handle->focused) slideHandle(type);
    workDoorMechanism(type);
    if (leverElevator->focused) rideLift(type);
}

// Every frame --------------------------------------------------------------------------------------------------------

void giveRewards() {
    for (const Reward& each : rewards) {
        if (!each.solved() || !stampNow(each.door, each.rate)) continue;
        showActionCamera(each.camera, each.duration, 0, each.transition);
        if (each.way) each.way->usable = true;
        if (each.quest) solveQuest(each.quest);
    }
    // Once its cover has slid away, the fourth board rises.
    if (state.aimPuzzle3.solved && runEnded(p4bCover)) stampNow(empP4bBase);
}

void openDoors() {
    if (runEnded(keyPlacedStart2)) {
        stampNow(doorFrontMain);
        goMiddleZoom->usable = true;
    }
    if (!doorMechLMove->focused && !doorMechRMove->focused)
        moveTowardsHotspot(doorMech, *pickHotspot(doorMech, hotspots7), LevelTime::deltaTime * 0.5f);
    if (runEnded(doorMechL) && runEnded(doorMechR) && stampNow(doorHouse1)) {
        houseLZoom->usable = true;
        solveQuest("OpenDoorMechanism");
    }
    if (handle->current > 0.95f && !wasStamped(roomLDoor) && !handle->focused) {
        stampNow(roomLDoor, 1, 0.02f);
        goInHouseZoom->usable = true;
    }
}

// Every pointer of the three boards that have tall capsules turned onto one of them, all at once.
void findSecret() {
    if (wasStamped(noteHider)) return;
    for (const AimPuzzle* board : {&state.aimPuzzle1, &state.aimPuzzle2, &state.aimPuzzle3, &state.aimPuzzle4}) {
        if (!board->allPointedAtTwos) return;
    }
    stampNow(noteHider);
    note3->usable = true;
    showActionCamera(camHouseRItem, 2, 0, 0.5f);
}

void update() {
    state.liftLock.keep(isAt(camInElevator) && holderElevator->current != 0);
    giveRewards();
    openDoors();
    if (!leverElevator->focused) moveTowardsHotspot(leverElevator, hotspots3[1], LevelTime::deltaTime * 1.1f);
    findSecret();
    wayOut.update();
}

void forwardToPuzzles(InteractionEventType type) {
    for (MinePuzzle* field : {&state.minePuzzle1, &state.minePuzzle2, &state.minePuzzle3}) field->process(type);
    for (AimPuzzle* board : {&state.aimPuzzle1, &state.aimPuzzle2, &state.aimPuzzle3, &state.aimPuzzle4})
        board->process(type);
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    state = {};
    for (const ElementRef wide : {camMid, camMiddle2}) wide->cameraType = CameraType::LookX100;
    for (const ElementRef look : {camFork0, camFork2, camHouseL, camHouseR}) look->cameraType = CameraType::LookX50;
    const std::pair<ElementRef, ElementRef> cranes[] = {
        {camP1b, empP1b}, {camP2b, empP2b}, {camP3b, empP3b}, {camP4b, empP4b}};
    for (const auto& [camera, crane] : cranes) {
        camera->cameraType = CameraType::LookCraneHorizontal;
        camera->cameraCrane = crane;
    }
    initItems({{"Key", item_key, {0, 0, 0, -32.9f, 33, 22.8f, 17}},
               {"Hex", item_hex, {0, 0, 0, 36.13f, -122.2f, -0.7f, 20}},
               {"Triangle", item_triangle, {0, 0, 0, -38.6f, 24.6f, -150.1f, 16.5f}},
               {"FrontKey", item_keyPlacedStart, {0, 0, 0, -57, -107.5f, 100, 22}},
               {"PortalKey", item_portalKey, {0, 0, 0, -13, -10.5f, -45.3f, 15}}});
    for (const ElementRef hidden : {keyPlaced, hexPlaced, trianglePlaced, keyPlacedStart2}) hidden->visible = false;
    buildPuzzles();
    doorMech->repeatMode = RepeatMode::Repeat;
    currentToHotspot(doorMech, hotspots7[2]);
    setUsable({goInStartLeftZoom, topGoDownZoom, startRightOutZoom, sRZoom1, goMiddleZoom, goInHouseZoom,
               goInHouse2Zoom, houseLZoom, houseRZoom, elevInsideZoom, portalGate},
              false);
    pushCamera(camStart);
    initSounds();
    initWalks(walks);
}

void processEvent(InteractionEventType type) {
    forwardToPuzzles(type);
    route(type, drag, tap, update);
}

void block(Archive& archive) {
    archive(state.minePuzzle1, state.minePuzzle2, state.minePuzzle3);
    archive(state.aimPuzzle1, state.aimPuzzle2, state.aimPuzzle3, state.aimPuzzle4);
}

}  // namespace vellaro::Level46
