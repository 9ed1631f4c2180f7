// A tower of three floors and a vault, served by a lift. The player starts in the lift at the ground floor; a handle
// drives it between its stops, and at each a way leads out to that floor. The lift's dial takes codes of four places
// that open its compartments: the second key, the gate's key, and the cover of a secret lever that takes the lift down
// to the vault, where the gate is. The floors keep three arrow boards, a sliding door handle, a rotor, three levers
// that uncover the codes, and seven key slots in three doors: the keys of an opened door come back, so that the same
// three keys open every door in turn.
//
// The dial's secret code uncovers a passage beside the ground floor's way out, with the third page.
#include "levels/episode2/level71/script.h"

#include <algorithm>

#include "levels/common/saved_arrays.h"
#include "platform/core/clock.h"

namespace vellaro::Level71 {
namespace {

const Quests quests{"Puzzle1", "Hint1",   "Key1",  "Hint2",          "PortalKey",     "Circular",
                    "Puzzle3", "Puzzle4", "Hint3", "SecretBasement", "PlacePortalKey"};

const ItemTransformOffset keyInSlot{0, 0, 0, -40, 270, 0, 26};
const ItemTransformOffset portalKeyInSlot{0, 0, 0, -129.622f, -120.151f, 87.598f, 26};

const GatePortal wayOut{.gate = Portal,
                        .energy = prednji,
                        .keyTarget = portalKeyHit,
                        .keyPlaced = portalKeyPlaced,
                        .cameraThrough = camPortalFinish,
                        .keyItem = Items::PortalKey,
                        .quest = "PlacePortalKey",
                        .targetIsHit = true,
                        .backEnergy = zadnji};

// Where a tap in one view leads, and what must have opened first: a door whose run has ended, or one only stamped.
struct Route {
    SceneElement zone, from, camera;
    float speed = 2;
    SceneElement door = {};
    bool doorOpened = true;
};
const Route routes[] = {
    {down2Zoom, camHint, camCross1},
    {cross1LeftZoom, camCross1, camDoorBottom},
    {cross1RightZoom, camCross1, camRightDoor},
    {rightHintBottomZoom, camRightDoor, callever1, 2, door3},
    {p1Zoom, camDoorBottom, camPuzzle1},
    {middle2Zoom, camHint2, camCross2},
    {cross21LeftZoom, camCross2, camUpLeft},
    {cross21RightZoom, camCross2, camRightDoorUp},
    {h2Zoom, camUpLeft, camUpHint, 2, doorUp},
    {middle3Zoom, camHint3, camCross3},
    {cross3LeftZoom, camCross3, camDoorUp1},
    {cross3RightZoom, camCross3, camUpTripleDoor},
    {puzzle2Zoom, camRotator, camPuzzle2, 2, interactDoor1, false},
    {p3Zoom, camUpTripleDoor, camPuzzleRightTop, 2, doorUpRight},
    {rotationDoorZoom, camDoorUp1, camRotator, 2, doorUpLeft, false},
    {elevatorLeftZoom, camElevator, camElevatorLeft, 1},
    {elevatorRightZoom, camElevator, camElevatorRight, 1},
    {elevatorDownZoom, camElevator, camElevator2, 1},
};

// What a tap takes once its hider has opened past half-way.
const Pickup pickups[] = {
    {item_key1, Items::Key1, "Puzzle1", item1Hider, 0.5f},
    {item_key2, Items::Key2, "Key1", elevator1HiderDoor, 0.5f},
    {item_key3, Items::Key3, "Puzzle3", item3Hider, 0.5f},
    {item_portalKey, Items::PortalKey, "PortalKey", elevator2HiderDoor, 0.5f},
};

// The levers that uncover the codes: how far a frame's drag moves each, the view of what it uncovers, and what must
// have opened before it moves at all.
struct HintLever {
    SceneElement lever;
    bool alongX;
    float rate;
    SceneElement actionView, hider;
    const char* quest;
    SceneElement freedBy = {};
};
const HintLever hintLevers[] = {
    {leverHint1, false, -0.35f, camHAction, hint1Hider, "Hint1"},
    {leverHint2, false, -0.35f, camHint2, hint2Hider, "Hint2"},
    {leverHint3, true, 0.42f, camHint3, hint3Hider, "Hint3", item2Hider},
};
// A lever completes when let go past this; the third moves once its board's hider is open this far.
constexpr float leverCompletes = 0.95f, leverThreeFreed = 0.6f;

const Walk walks[] = {
    {{}, camElevator, AudioLib::stoneWalk},
    {camElevator, camElevator2, AudioLib::stoneWalk},
    {camElevator, camHint, AudioLib::stoneWalk},
    {camHint, camCross1, AudioLib::stoneWalk},
    {camCross1, camDoorBottom, AudioLib::stoneWalk},
    {camDoorBottom, camPuzzle1, AudioLib::stoneWalk},
    {camCross1, camRightDoor, AudioLib::stoneWalk},
    {camRightDoor, callever1, AudioLib::stoneWalk},
    {camElevator, camHint2, AudioLib::stoneWalk},
    {camHint2, camCross2, AudioLib::stoneWalk},
    {camCross2, camRightDoorUp, AudioLib::stoneWalk},
    {camCross2, camUpLeft, AudioLib::stoneWalk},
    {camUpLeft, camUpHint, AudioLib::stoneWalk},
    {camElevator, camHint3, AudioLib::stoneWalk},
    {camHint3, camCross3, AudioLib::stoneWalk},
    {camCross3, camDoorUp1, AudioLib::stoneWalk},
    {camDoorUp1, camRotator, AudioLib::stoneWalk},
    {camRotator, camPuzzle2, AudioLib::stoneWalk},
    {camCross3, camUpTripleDoor, AudioLib::stoneWalk},
    {camUpTripleDoor, camPuzzleRightTop, AudioLib::stoneWalk},
    {camElevator, camPortal, AudioLib::stoneWalk},
};

bool routeOpen(const Route& route) {
    if (!route.door) return true;
    return route.doorOpened ? runEnded(route.door) : wasStamped(route.door);
}

void followRoutes() {
    const ElementRef top = getCurrentCamera();
    for (const Route& route : routes) {
        if (route.zone->focused && top == route.from && routeOpen(route))
            pushCamera(route.camera, {.speed = route.speed});
    }
}

// The handle of the right door runs along, then up, then along again; past its end the door opens.
void dragDoorMover(InteractionEventType type) {
    if (!door1Mover->focused || !door1Mover->usable) return;
    const float at = door1Mover->current;
    const float change = at > 0.25f && at < 0.75f ? differenceFrame.y * 0.17f : differenceFrame.x * 0.2f;
    stateOffset(door1Mover, change, true);
    if (type == DragEnd && door1Mover->current > 0.95f) stampNow(door3);
}

void dragHintLevers(InteractionEventType type) {
    for (const HintLever& each : hintLevers) {
        const ElementRef lever = each.lever;
        if (!lever->focused || !lever->usable) continue;
        if (each.freedBy && each.freedBy->current <= leverThreeFreed) continue;
        stateOffset(lever, (each.alongX ? differenceFrame.x : differenceFrame.y) * each.rate, true);
        if (type != DragEnd || lever->current <= leverCompletes) continue;
        showActionCamera(each.actionView, 1.5f, 0, 0.8f);
        stampNow(each.hider);
        lever->usable = false;
        solveQuest(each.quest);
    }
}

void drag(InteractionEventType type) {
    dragLift(type);
    dragDial(type);
    dragRotor(type);
    dragDoorMover(type);
    dragHintLevers(type);
    dragSecretLever(type);
}

void tap() {
    tapArrowBoards();
    leaveLift();
    followRoutes();
    takePickups(pickups);
    if (wayOut.tap()) Portal->usable = true;
    tapKeySlots();
    openKeyDoors();
}

void update() {
    solveCircular();
    turnRotors();
    driveLift();
    springDial();
    resetDisplay();
    checkCode();
    returnKeys();
    wayOut.update();
}

void initSounds() {
    const auto slide = [](ElementRef element, const ClipVariants& clips, Reach reach = {}) {
        element->soundSlide = once(clips, 1, reach);
    };
    slide(elevatorRotator, AudioLib::rockSlide_07_V3);
    for (const ElementRef each : {elevator1HiderDoor, elevator2HiderDoor, leverSecret, door1Mover, leverHint1,
                                  leverHint2, leverHint3, item1Hider, item2Hider, item3Hider})
        slide(each, AudioLib::rockSlide_04_V3);
    slide(hiderLeverElevator, AudioLib::rockSlide_03_V3);
    handle->soundActivate = once(AudioLib::lever_01_V3, 1, {50, 1000});
    slide(elevatorGo, AudioLib::weirdMotor);
    for (const ElementRef door : {door3, doorUp, doorUpLeft, doorUpRight, interactDoor1})
        slide(door, AudioLib::rockSlide_05_V3);
    for (const ElementRef hider : {hint1Hider, hint2Hider, hint3Hider})
        slide(hider, AudioLib::rockSlide_05_V3, {50, 1000});
    for (const SceneList* board : {&p1bList, &p2bList, &p3bList}) {
        for (const ElementRef button : *board) button->soundCustom = once(AudioLib::rockDragShort);
    }
    for (const ElementRef placed :
         {item1Placed, item2Placed, itemUpPlaced1, itemUpPlaced2, itemUpPlaced2_1, itemUpPlaced2_2, itemUpPlaced2_3}) {
        placed->soundActivate = once(AudioLib::useSmall_01_V3);
        slide(placed, AudioLib::rockSlide_03_V3);
    }
    slide(roto1, AudioLib::rockSlide_06_V3);
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    state = {};
    camElevator->cameraType = CameraType::LookX50;
    initItems({{"Key1", item_key1, keyInSlot},
               {"Key2", item_key2, keyInSlot},
               {"Key3", item_key3, keyInSlot},
               {"PortalKey", item_portalKey, portalKeyInSlot}});
    leverElevator->dragPriority = true;
    leverSecret->dragPriority = true;
    initArrowBoards();
    initLift();
    for (const ElementRef rotor : {roto1, rotoauto1, rotoauto2, rotoauto3})
        setElementAxis(rotor, Vector3::up, RepeatMode::Repeat, notANumber, notANumber);
    pushCamera(camElevator);
    initKeySlots();
    wayOut.init();
    Portal->usable = false;
    initSounds();
    initWalks(walks);
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The dial's places and timers, the key in each slot and the display's reset; the rest lives in elements. A key in two
// slots at once, or a place, key or timer out of its range, makes the save unreadable.
void block(Archive& archive) {
    archive(state.activatedPortalLevel);
    archive.growing(state.selectedPhoneHints, codeLength);
    archive.requireRange(state.selectedPhoneHints, 0, dialPlaces - 1);
    archive(state.dDoPhone);
    archive.require(state.dDoPhone == idleTimer || state.dDoPhone >= 0, "the code's timer began before the level");
    // Four places wait for their check, or the dial could never take another.
    archive.require(state.selectedPhoneHints.size() < codeLength || state.dDoPhone >= 0,
                    "a whole code waits for no check");
    counted(archive, state.keySlotCurrentKeys, noKey, Items::Key3);
    for (int key = Items::Key1; key <= Items::Key3; ++key)
        archive.require(std::ranges::count(state.keySlotCurrentKeys, key) <= 1, "a key lies in two slots");
    archive(state.phoneStampDelay, state.phoneStampReset);
    // The engine's clock starts again with the game, so a reset that was due counts its time from now.
    if (archive.loading() && !state.phoneStampReset) state.phoneStampDelay = static_cast<float>(Time::now());
}

}  // namespace vellaro::Level71
