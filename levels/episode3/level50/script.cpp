// The temple of the two beams. A court of seven doors: one is dragged open by hand, four open to keys put into their
// locks, one to a beam and the last, before the portal, to two. Behind the doors four boards of shapes that all move
// at once give three keys and the portal key. The keys come back from a lock when its door has opened, so three of them
// open every door and still power the two emitters on the walls. An emitter aimed at the crystal across the court
// lights its side's receiver, whose beam is turned onto the laser door, or onto the floor before the portal.
//
// The portal key is warm: held to the snow in the middle of the court, it melts the heap over the third note.
#include <algorithm>
#include <cmath>

#include "levels/common/key_place.h"
#include "levels/episode3/level50/objects.h"
#include "platform/core/log.h"
#include "puzzles/multi_move_puzzle.h"

namespace vellaro::Level50 {
namespace {

using namespace LevelBase50;

enum Items { Key1, Key2, Key3, PortalKey };

const Quests quests{"TakeKey1", "TakeKey2", "OpenLaserDoor", "TakeKey3", "TakePortalKey", "OpenPortalDoor", "UseKey"};

const ItemTransformOffset keyInSlot{0, 0, 0, -117.47f, 48.5f, -69.1f, 20};
const ItemTransformOffset portalKeyInSlot{0, 0, 0, -29.746f, 92.742f, -144.399f, 23};

const GatePortal wayOut{portalGate, zadnji, portalKeyPlace, portalKeyPlaced, camPortalInside, PortalKey, "UseKey"};

const Zoom zooms[] = {
    {leftZoom, camDoorLeft, {}, 1.6f},
    {leftBottomZoom, camDoorLeftDown, {}, 1.6f},
    {leftTopZoom, camDoorLeftTop, {}, 1.6f},
    {topRightZoom, camDoorRightTop, {}, 1.5f},
    {rightZoom, camDoorRight, {}, 1.6f},
    {rightBottomZoom, camDoorRightDown, {}, 1.6f},
    {leftBottomInsideZoom, camLaddersLeft},
    {rightBottomInsideZoom, camLaddersRight},
    {leftTopReciverZoom, camLaserLeftControl},
    {rightTopReciverZoom, camLaserRightControl},
    {leftTopLaserZoom, camLeftLaser},
    {rightTopLaserZoom, camRightLaser},
    {leftZoomInside, camPuzzle1},
    {leftTopInsideZoom, camPuzzle2},
    {rightZoomInside, camPuzzle3},
    {rightTopBottomInsideZoom, camPuzzle4},
    {leftBottomLaddersZoom, camLaddersLeftVia3, {camLaddersLeftVia1, camLaddersLeftVia2}, 0.6f},
    {rightBottomLaddersZoom, camLaddersRightVia3, {camLaddersRightVia1, camLaddersRightVia2}, 0.6f},
    {portalZoom, camPortal},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::rockWalk},
    {camMain, camCenter, AudioLib::rockWalk},
    {camCenter, camDoorRight, AudioLib::rockWalk},
    {camCenter, camDoorRightTop, AudioLib::rockWalk},
    {camCenter, camDoorLeftTop, AudioLib::rockWalk},
    {camCenter, camDoorLeft, AudioLib::rockWalk},
    {camCenter, camDoorLeftDown, AudioLib::rockWalk},
    {camDoorLeft, camPuzzle1, AudioLib::rockWalk},
    {camDoorLeftTop, camPuzzle2, AudioLib::rockWalk},
    {camDoorLeftDown, camLaddersLeft, AudioLib::rockWalk},
    {camLaddersLeft, camLaddersLeftVia3, AudioLib::rockRun},
    {camLaddersLeftVia3, camLeftLaser, AudioLib::rockWalk},
    {camLaddersLeftVia3, camLaserLeftControl, AudioLib::rockWalk},
    {camDoorRight, camPuzzle3, AudioLib::rockWalk},
    {camDoorRightTop, camPuzzle4, AudioLib::rockWalk},
    {camCenter, camDoorRightDown, AudioLib::rockWalk},
    {camDoorRightDown, camLaddersRight, AudioLib::rockWalk},
    {camLaddersRight, camLaddersRightVia3, AudioLib::rockRun},
    {camLaddersRightVia3, camLaserRightControl, AudioLib::rockWalk},
    {camLaddersRightVia3, camRightLaser, AudioLib::rockWalk},
    {camCenter, camPortal, AudioLib::rockWalk},
    {camPortal, camPortalInside, AudioLib::rockWalk},
};

// The twelve locks: where a key is tapped in and the key that then shows there.
constexpr int slotCount = 12;
const KeyPlace locks[slotCount] = {
    {leftTopPlacement, keyPlacedLeftTop, true},           {leftBottomPlacement1, keyPlacedLeftBottom1, true},
    {leftBottomPlacement2, keyPlacedLeftBottom2, true},   {rightBottomPlacement1, keyPlacedRightBottom1, true},
    {rightBottomPlacement2, keyPlacedRightBottom2, true}, {rightBottomPlacement3, keyPlacedRightBottom3, true},
    {rightTopPlacement1, keyPlacedRightTop1, true},       {rightTopPlacement2, keyPlacedRightTop2, true},
    {rightTopPlacement3, keyPlacedRightTop3, true},       {leftLaserPlacement1, keyPlacedLaserLeft1, true},
    {leftLaserPlacement2, keyPlacedLaserLeft2, true},     {rightLaserPlacement1, keyPlacedLaserRight, true},
};
constexpr int noSlotKey = -1;

// A door of keys opens once each of its locks holds one, and gives the keys back when it has opened.
struct KeyDoor {
    List<int> slots;
    SceneElement door, way;
};
const KeyDoor keyDoors[] = {
    {{0}, doorTopLeft, leftTopInsideZoom},
    {{1, 2}, doorLeftBottom, leftBottomInsideZoom},
    {{3, 4, 5}, doorRightBottom, rightBottomInsideZoom},
    {{6, 7, 8}, doorTopRight, rightTopBottomInsideZoom},
};

// An emitter shines while its locks hold keys; aimed at the crystal across the court, it lights the crystal's beam
// and its own side's receiver.
struct Emitter {
    List<int> slots;
    SceneElement beam, sphere, lever, handle, crystalBeam, receiverBeam;
};
const Emitter emitters[] = {
    {{9, 10},
     laserBeamLeft,
     laserLeftSphere,
     leverLaserLeft,
     doorLaserLeftHandle,
     laserBeamRightTop,
     laserBeamLeftMiddle},
    {{11},
     laserBeamRight,
     laserRightSphere,
     leverLaserRight,
     doorLaserRightHandle,
     laserBeamLeftTop,
     laserBeamRightMiddle},
};
constexpr float crystalAim = 0.3f;
constexpr float crystalWithin = 0.05f;

// The levers follow the finger at half a unit of value for each unit of drag, and the aim or the receiver with them.
struct DragLever {
    SceneElement lever, follower;
};
const DragLever dragLevers[] = {
    {leverLaserLeft, laserLeftSphere},
    {leverReciverLeft, laserReciverLeft},
    {leverLaserRight, laserRightSphere},
    {leverReciverRight, laserReciverRight},
};
constexpr float leverDrag = 0.5f;
// Let go of past this, the first door goes the rest of the way.
constexpr float doorLeftOpensPast = 0.75f;

// The receivers rest at their stops: the left one at nothing, the laser door and the floor; the right one at nothing
// and the floor.
constexpr float receiverOnDoor = 0.5f;
constexpr float receiverOnFloor = 1;
// Once the laser door has opened, the floor's crystals stand high enough to take a beam past this.
constexpr float floorCrystalRaised = 0.1f;
// With one side done, the portal door rises this far and no farther.
constexpr float portalDoorAjar = 0.25f;

Elements beams() {
    return {laserBeamLeft,       laserBeamRight,   laserBeamRightMiddle,
            laserBeamLeftMiddle, laserBeamLeftTop, laserBeamRightTop};
}

struct State {
    bool startCamWasTriggered = false;
    bool laserDoorActionCamShown = false;
    bool lasersWereOnForOneFrame = false;
    bool laserTurnedOnAtStart = false;
    bool qSmallCheck = false;
    bool qBigChecK = false;
    Elements keyInteractionAreas, keyWorldElements;
    Array<int, slotCount> keySlotCurrentKeys{};
    float laserReceiverSnapSpeed = 0.75f;
    MultiMovePuzzle multiMovePuzzle1, multiMovePuzzle2, multiMovePuzzle3, multiMovePuzzle4;
    bool leftPortalDoorCameraShown = false;
    bool rightPortalDoorCameraShown = false;
    Hotspots laserReceiverHotspots3, laserReceiverHotspots2;
} state;

// A board, the door that its solution opens and the key behind the door.
struct Board {
    MultiMovePuzzle State::*puzzle;
    SceneElement door, reward;
    Items item;
    const char* quest;
};
const Board boards[] = {
    {&State::multiMovePuzzle1, p1Door, item_Key1, Key1, "TakeKey1"},
    {&State::multiMovePuzzle2, p2Door, item_Key2, Key2, "TakeKey2"},
    {&State::multiMovePuzzle3, p3Door, item_Key3, Key3, "TakeKey3"},
    {&State::multiMovePuzzle4, p4Door, item_portalKey, PortalKey, "TakePortalKey"},
};

// Boards
// ---------------------------------------------------------------------------------------------------------------------

constexpr int o = MultiMovePuzzle::Empty, W = MultiMovePuzzle::Wall, D = MultiMovePuzzle::Dot;

struct Shape {
    SceneElement mover;
    int x, y;
};

// Cell (x, y) lies at marker y * width + x + 1, so that the markers run along the first row first.
MultiMovePuzzle buildBoard(const Grid<int>& grid, const Elements& markers, Elements buttons, List<Shape> shapes) {
    const auto markerPosition = [&](Cell cell) {
        return markers[cell.row * grid.width() + cell.column]->gameObject->position();
    };
    MultiMovePuzzle puzzle(grid, mapCells(grid, markerPosition), buttons[3], buttons[2], buttons[0], buttons[1]);
    for (const Shape& shape : shapes) puzzle.registerShape(shape.mover->gameObject, shape.x, shape.y);
    return puzzle;
}

void buildBoards() {
    state.multiMovePuzzle1 =
        buildBoard({{o, o, D}, {o, W, o}, {o, o, o}}, empMoverP1_List, p1ButtonList, {{p1Mover, 0, 2}});
    state.multiMovePuzzle2 = buildBoard({{o, o, o, D}, {o, D, o, W}, {o, W, o, o}, {o, o, o, o}}, empMoverP2_List,
                                        p2ButtonList, {{p2Mover1, 0, 3}, {p2Mover2, 3, 3}});
    state.multiMovePuzzle3 =
        buildBoard({{o, W, o, o, D}, {o, o, o, W, o}, {o, D, o, o, o}, {o, W, o, o, o}, {o, W, o, o, o}},
                   empMoverP3_List, p3ButtonList, {{p3Mover1, 3, 4}, {p3Mover2, 0, 0}});
    state.multiMovePuzzle4 =
        buildBoard({{o, o, o, W, D}, {D, o, o, o, o}, {o, W, D, o, o}, {o, o, o, W, o}, {o, o, o, W, o}},
                   empMoverP4_List, p4ButtonList, {{p4Mover1, 0, 0}, {p4Mover2, 3, 1}, {p4Mover3, 2, 4}});
}

// A solved board opens its door, and the key behind can be taken once the door has stopped.
void openSolvedBoards() {
    for (const Board& board : boards) {
        if (wasStamped(board.door) || !(state.*board.puzzle).isSolved()) continue;
        board.reward->usable = true;
        stampNow(board.door, 1);
    }
}

void takeRewards() {
    for (const Board& board : boards) {
        if (!board.reward->focused || isAnimating(board.door)) continue;
        takeItem(board.item, true, true);
        solveQuest(board.quest);
    }
}

// Locks
// ---------------------------------------------------------------------------------------------------------------------

bool allHoldKeys(const List<int>& slots) {
    return std::ranges::all_of(slots, [](int slot) { return state.keySlotCurrentKeys[slot] != noSlotKey; });
}

// The key goes back into the inventory from where it is shown.
void TakeItem(int currentKey) {
    takeBack(state.keySlotCurrentKeys[currentKey], state.keyWorldElements[currentKey]);
    state.keySlotCurrentKeys[currentKey] = noSlotKey;
    state.keyWorldElements[currentKey]->visible = false;
}

// Only the three keys fit the locks; a full lock gives its key back whatever is selected.
void tapLocks() {
    for (int i = 0; i < slotCount; ++i) {
        const int held = state.keySlotCurrentKeys[i] + 1;
        state.keySlotCurrentKeys[i] = locks[i].afterTap(held, {Key1, Key2, Key3}) - 1;
    }
}

void openKeyDoors() {
    for (const KeyDoor& keyDoor : keyDoors) {
        if (!allHoldKeys(keyDoor.slots)) continue;
        stampNow(keyDoor.door, 1);
        keyDoor.way->usable = true;
        for (const int slot : keyDoor.slots) locks[slot].target->usable = false;
    }
}

void returnKeys() {
    for (const KeyDoor& keyDoor : keyDoors) {
        if (!allHoldKeys(keyDoor.slots) || !runEnded(keyDoor.door)) continue;
        for (const int slot : keyDoor.slots) TakeItem(slot);
    }
}

// Lasers
// ---------------------------------------------------------------------------------------------------------------------

void powerEmitters() {
    for (const Emitter& emitter : emitters) {
        if (allHoldKeys(emitter.slots)) {
            emitter.beam->visible = true;
            stampNow(emitter.handle, 1);
            emitter.lever->usable = true;
            continue;
        }
        if (emitter.beam->visible) AudioPlayer::play(emitter.sphere->soundCustom);
        emitter.beam->visible = false;
        emitter.lever->usable = false;
        stampNow(emitter.handle, -1);
    }
}

// The beams shine from the start until the first frame, which puts them all out.
void switchLasersOffAtStart() {
    if (!state.laserTurnedOnAtStart) {
        setVisible(beams(), true);
        state.laserTurnedOnAtStart = true;
    }
    if (!state.lasersWereOnForOneFrame && state.laserTurnedOnAtStart) {
        setVisible(beams(), false);
        state.lasersWereOnForOneFrame = true;
    }
}

void relayBeams() {
    for (const Emitter& emitter : emitters) {
        const bool onCrystal = emitter.beam->visible && closeEnough(emitter.sphere->current, crystalAim, crystalWithin);
        if (!onCrystal) {
            setVisible({emitter.crystalBeam, emitter.receiverBeam}, false);
        } else if (!emitter.crystalBeam->visible) {
            setVisible({emitter.crystalBeam, emitter.receiverBeam}, true);
            invalidateLaserCache();
        }
    }
}

void snapReceiver(ElementRef lever, const Hotspots& stops, ElementRef receiver) {
    if (lever->focused) return;
    moveTowardsHotspot(lever, *pickHotspot(lever, stops), LevelTime::deltaTime * state.laserReceiverSnapSpeed);
    lever->commited = lever->current;
    receiver->current = lever->current;
}

// The left receiver turned onto the laser door holds it open, and the first time the floor's crystals rise.
void updateLaserDoor() {
    if (leverReciverLeft->focused) return;
    if (!laserBeamLeftMiddle->visible || !closeEnough(laserReciverLeft->current, receiverOnDoor, 0.01f)) {
        if (doorRight->current != 0) stampNow(doorRight, -1);
        rightZoomInside->usable = false;
        return;
    }
    if (rightZoomInside->usable) return;
    stampNow(doorRight, 1, 0.5f);
    stampNow(hiderLeft, 0.7f);
    stampNow(hiderRight, 0.7f);
    stampNow(laserHiter4, 0.4f);
    stampNow(laserHiter5, 0.4f);
    rightZoomInside->usable = true;
    if (!state.laserDoorActionCamShown && getCurrentCamera() == camLaserLeftControl) {
        state.laserDoorActionCamShown = true;
        showActionCamera(camLaserLeftControlAction, 2, 0, 0.5f);
    }
}

// The portal door is shown opening once from each receiver's place.
void showPortalDoor() {
    const ElementRef camera = getCurrentCamera();
    if (camera == camLaserLeftControl && !state.leftPortalDoorCameraShown) {
        showActionCamera(camLaserLeftControlActionMain, 2, 0, 0.5f);
        state.leftPortalDoorCameraShown = true;
    } else if (camera == camLaserRightControl && !state.rightPortalDoorCameraShown) {
        showActionCamera(camLaserRightControlAction, 2, 0, 0.5f);
        state.rightPortalDoorCameraShown = true;
    }
}

// Both receivers on their floor crystals open the portal door; one alone lifts it a little, unstamped, which is no
// opening: only the stamp that opens it solves its quest.
void updatePortalDoor() {
    const bool left = closeEnough(laserReciverLeft->current, receiverOnFloor, 0.01f) && laserBeamLeftMiddle->visible &&
                      laserHiter4->current > floorCrystalRaised;
    const bool right = closeEnough(laserReciverRight->current, receiverOnFloor, 0.01f) &&
                       laserBeamRightMiddle->visible && laserHiter5->current > floorCrystalRaised;
    if (left && right) {
        if (isAnimating(doorPortal) || closeEnough(doorPortal->current, 1, 0.01f)) return;
        if (stampNow(doorPortal, 1, 0.5f) && !state.qBigChecK) {
            state.qBigChecK = true;
            solveQuest("OpenPortalDoor");
        }
        portalZoom->usable = true;
        stampNow(hiderLeft, 1);
        stampNow(hiderRight, 1);
        stampNow(laserHiter5, 1, 0.5f);
        stampNow(laserHiter4, 1, 0.5f);
        showPortalDoor();
    } else if (left || right) {
        portalZoom->usable = false;
        if (doorPortal->current < 0.3f) {
            unstamp(doorPortal);
            stateTowards(doorPortal, portalDoorAjar, 0.1f, true, false);
        } else {
            stampNow(doorPortal, -1);
        }
        if (std::abs(doorPortal->current) < 0.001f) showPortalDoor();
    } else if (doorPortal->current > 0.01f) {
        stampNow(doorPortal, -1);
        portalZoom->usable = false;
    }
}

// Portal
// ---------------------------------------------------------------------------------------------------------------------

void placePortalKey() {
    if (!wayOut.tap()) {
        if (!portalKeyPlace->focused || !wayOut.isOpen()) return;
        Log::info("Here");
        takeBack(PortalKey, flamePlaced);
        setVisible({portalKeyPlaced, flamePlaced, zadnji}, false);
        return;
    }
    flamePlaced->visible = true;
}

void pulseFlame() {
    if (!flamePlaced->visible) return;
    if (flamePlaced->current < 0.01f) stampNow(flamePlaced, 1);
    if (flamePlaced->current > 0.99f) stampNow(flamePlaced, -1);
}

void meltSnow() {
    if (!snowMiddle1->focused || !usingItem(PortalKey)) return;
    stampNow(snowMiddle1, 1);
    note3->usable = true;
}

// Events
// ---------------------------------------------------------------------------------------------------------------------

void drag(InteractionEventType type) {
    const bool commit = type == DragEnd;
    const float dy = difference.y;
    if (doorLeft->focused) {
        stateOffset(doorLeft, dy * leverDrag, commit);
        if (doorLeft->commited > doorLeftOpensPast) {
            stampNow(doorLeft, 1);
            doorLeft->usable = false;
            leftZoomInside->usable = true;
        }
    }
    for (const DragLever& each : dragLevers) {
        if (!each.lever->focused) continue;
        stateOffset(each.lever, dy * leverDrag, commit);
        each.follower->current = each.lever->current;
    }
}

void tap() {
    followZooms(zooms);
    takeRewards();
    tapLocks();
    openKeyDoors();
    powerEmitters();
    placePortalKey();
    meltSnow();
}

void update() {
    if (!state.startCamWasTriggered) {
        state.startCamWasTriggered = true;
        pushCamera(camCenter, {.via = {camMainVia}, .speed = 0.65f});
        limitCameraStackFromHere();
    }
    if (wasStamped(doorRight) && !state.qSmallCheck) {
        state.qSmallCheck = true;
        solveQuest("OpenLaserDoor");
    }
    switchLasersOffAtStart();
    openSolvedBoards();
    relayBeams();
    snapReceiver(leverReciverLeft, state.laserReceiverHotspots3, laserReciverLeft);
    snapReceiver(leverReciverRight, state.laserReceiverHotspots2, laserReciverRight);
    updateLaserDoor();
    updatePortalDoor();
    returnKeys();
    pulseFlame();
    wayOut.update();
}

void initSounds() {
    const Reach farther{Sound::DEFAULT_MIN_DISTANCE, 500};
    snowMiddle1->soundActivate = once(AudioLib::snowMelting);
    doorLeft->soundSlide = once(AudioLib::rockSlide_05_V3);
    for (const ElementRef door : {doorLeftBottom.get(), doorTopLeft.get()})
        door->soundActivate = once(AudioLib::doorLarge_01_V3);
    doorPortal->soundActivate = once(AudioLib::doorLarge_01_V3, 1, farther);
    doorTopRight->soundActivate = once(AudioLib::doorLarge_01_V3);
    doorRight->soundSlide = once(AudioLib::rockSlide_05_V3, 1, farther);
    doorRightBottom->soundActivate = once(AudioLib::doorLarge_01_V3);
    for (int slot = 0; slot < 9; ++slot) locks[slot].shownKey->soundActivate = once(AudioLib::useSmall_01_V3);
    for (const auto& [buttons, door] : {std::pair{p1ButtonList.get(), p1Door.get()},
                                        {p2ButtonList.get(), p2Door.get()},
                                        {p3ButtonList.get(), p3Door.get()},
                                        {p4ButtonList.get(), p4Door.get()}}) {
        for (const ElementRef button : buttons) button->soundActivate = once(AudioLib::rockDragShort);
        door->soundSlide = once(AudioLib::rockSlide_03_V3);
    }
    for (const ElementRef key : {keyPlacedLaserLeft1.get(), keyPlacedLaserLeft2.get(), keyPlacedLaserRight.get()})
        key->soundActivate = once(AudioLib::useSmall_01_V3);
    for (const ElementRef lever :
         {leverReciverLeft.get(), leverLaserLeft.get(), leverReciverRight.get(), leverLaserRight.get()})
        lever->soundSlide = once(AudioLib::rockSlide_04_V3);
    for (const ElementRef handle : {doorLaserLeftHandle.get(), doorLaserRightHandle.get()})
        handle->soundSlide = once(AudioLib::rockSlide_03_V3);
}

void initLasers() {
    setUsable({leverLaserLeft, leverLaserRight}, false);
    for (const ElementRef beam : beams()) {
        beam->visible = true;
        beam->laserMaxLength = 200;
    }
    state.laserReceiverHotspots3 = regularHotspots(2);
    state.laserReceiverHotspots2 = regularHotspots(1);
    for (const ElementRef beam : {laserBeamLeft.get(), laserBeamRight.get()}) {
        beam->soundActivate = once(AudioLib::laserTurnOn, 0.2f);
        beam->soundLoop = looping(AudioLib::laserLoop, 0.2f);
    }
    for (const ElementRef sphere : {laserLeftSphere.get(), laserRightSphere.get()})
        sphere->soundCustom = once(AudioLib::laserTurnOff, 0.2f);
}

// Each lock's key, its target, and the number that the lock holds, which is a key's item or none.
struct LockRecord {
    Elements& areas;
    Elements& shown;
    Array<int, slotCount>& keys;

    void record(Archive& archive) {
        sameElements(archive, areas);
        sameElements(archive, shown);
        int length = keys.size();
        archive.fixed(length);
        archive.items(keys);
        archive.requireRange(keys, noSlotKey, Key3);
        for (const int key : {Key1, Key2, Key3})
            archive.require(std::ranges::count(keys, key) <= 1, "a key is in two locks");
    }
    static void sameElements(Archive& archive, Elements& elements) {
        const Elements built = elements;
        int length = elements.size();
        archive.fixed(length);
        archive.items(elements);
        archive.require(elements == built, "a lock has moved");
    }
};

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    initItems({{"Key1", item_Key1, keyInSlot},
               {"Key2", item_Key2, keyInSlot},
               {"Key3", item_Key3, keyInSlot},
               {"PortalKey", item_portalKey, portalKeyInSlot}});
    state = {};
    buildBoards();
    for (const KeyPlace& lock : locks) {
        state.keyInteractionAreas.push_back(lock.target);
        state.keyWorldElements.push_back(lock.shownKey);
    }
    state.keySlotCurrentKeys.fill(noSlotKey);
    setVisible(state.keyWorldElements, false);
    setVisible({portalKeyPlaced, flamePlaced}, false);
    wayOut.init();
    initLasers();
    setUsable({item_Key1, item_Key2, item_Key3, item_portalKey, leftZoomInside, leftTopInsideZoom, leftBottomInsideZoom,
               rightBottomInsideZoom, rightTopBottomInsideZoom, portalZoom, note3},
              false);
    flamePlaced->animateMaterialTo = -0.7f;
    camCenter->cameraType = CameraType::LookX250;
    camLaddersRightVia3->cameraType = camLaddersLeftVia3->cameraType = CameraType::LookX100;
    pushCamera(camMain);
    initSounds();
    initWalks(walks);
}

void processEvent(InteractionEventType type) {
    for (const Board& board : boards) (state.*board.puzzle).process(type);
    route(type, drag, tap, update);
}

// The flags, the twelve locks, the receivers' glide, which never changes, the four boards and the two action cameras.
void block(Archive& archive) {
    archive(state.startCamWasTriggered, state.laserDoorActionCamShown, state.lasersWereOnForOneFrame,
            state.laserTurnedOnAtStart, state.qSmallCheck, state.qBigChecK);
    LockRecord locksRecord{state.keyInteractionAreas, state.keyWorldElements, state.keySlotCurrentKeys};
    archive(locksRecord);
    archive.fixed(state.laserReceiverSnapSpeed);
    archive(state.multiMovePuzzle1, state.multiMovePuzzle2, state.multiMovePuzzle3, state.multiMovePuzzle4);
    archive(state.leftPortalDoorCameraShown, state.rightPortalDoorCameraShown);
}

}  // namespace vellaro::Level50
