// The eighth level, a hall of three doors. Behind the left and the right one a puzzle guards the winch of a crystal.
// With both crystals raised, a beam opens the chest of the portal key; the middle door leads to the portal.
#include "levels/episode4/level121/lasers.h"
#include "levels/episode4/level121/left_door.h"
#include "levels/episode4/level121/objects.h"
#include "levels/episode4/level121/weights.h"

namespace vellaro::Level121 {
namespace {

using namespace LevelBase121;

// Weight1 to Weight4 are the items that tap hands on to the weights.
enum Items { Weight1, Weight2, Weight3, Weight4, PortalKey };

const ItemTransformOffset weightPose{0.2f, -0.09f, 0.01f, 4, -51, 182, 12.5f};

// The names must match those in hallDoors and tapPickups, and the left door builds its own by
// adding 1 to 4 to SolveLeftPuzzle.
const Quests quests{"GetWeight1-GetWeight2",
                    "DoorControlLeft",
                    "GetWeight3",
                    "SolveLeftPuzzle1",
                    "SolveLeftPuzzle2",
                    "SolveLeftPuzzle3",
                    "SolveLeftPuzzle4",
                    "DoorControlRight",
                    "GetWeight4",
                    "SolveRightPuzzle1",
                    "SolveRightPuzzle2",
                    "SolveRightPuzzle3",
                    "RaiseRecievers-LaserHit-GetPortalKey",
                    "DoorControlMiddle",
                    "PlacePortalKey"};

const LevelPortal wayOut{portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal};

const Zoom zooms[] = {
    {zoomTriRoom, camTriRoom, {viaTriRoom1}, 2},
    {zoomPortalKey, camPortalKey, {}, 2},
    {zoomLaser, camLaser, {}, 2},
    {zoomRroom, camRroom, {viaRroom1}, 2},
    {zoomLroom, camLroom, {viaLroom1}, 2},
    {zoomPortal, camPortal, {viaPortal1, viaPortal2, viaPortal3}, 2},
    {zoomTriPuzzle, camTriPuzzle, {}, 2},
    {zoomLpillar, camLpillar, {}, 2},
    {zoomLpuzzle, camLpuzzle, {}, 2},
    {zoomRpuzzle, camRpuzzle, {}, 2},
    {zoomRpillar, camRpillar, {}, 2},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::footstepsLeaves},
    {camMain, camLaser, AudioLib::footstepsLeaves},
    {camMain, camPortalKey, AudioLib::footstepsLeaves},
    {camMain, camTriRoom, AudioLib::footstepsStone},
    {camTriRoom, camTriPuzzle, AudioLib::footstepsLeaves},
    {camTriPuzzle, camPortal, AudioLib::footstepsLeaves},
    {camTriRoom, camRroom, AudioLib::footstepsLeaves},
    {camRroom, camRpuzzle, AudioLib::footstepsLeaves},
    {camTriRoom, camLroom, AudioLib::footstepsLeaves},
    {camLroom, camLpuzzle, AudioLib::footstepsLeaves},
    {camLpuzzle, camLpillar, AudioLib::footstepsLeaves},
    {camRroom, camRpillar, AudioLib::footstepsLeaves},
    {camPortal, camThroughPortal, AudioLib::footstepsLeaves},
};

// The hall's doors, and where the selector must rest to open each.
const struct HallDoor {
    SceneElement door, zoom;
    // In the selector's own range, from 0 at one end to 1 at the other. The rests must lie further
    // apart than the tolerance in updateHallDoors, or two doors could be open together.
    float rest;
    const char* quest;
} hallDoors[] = {
    {doorTriL, zoomLroom, 0, "DoorControlLeft"},
    {doorTriR, zoomRroom, 1, "DoorControlRight"},
    {doorTriM, zoomPortal, 0.5f, "DoorControlMiddle"},
};

constexpr float handleSnapSpeed = 2;

LeftDoor leftDoor;
Weights weights;

void initSounds() {
    for (const auto& grip : {sliderHandle, spinnerHandle}) grip->soundSlide = looping(AudioLib::lever, 0.3f);
    spinner->soundSlide = once(AudioLib::stoneSlide, 0.3f);
    for (const HallDoor& way : hallDoors) way.door->soundSlide = looping(AudioLib::hugeStoneSlide, 0.7f, {100, 70});
    for (const auto& stone : {pillarL_1, pillarL_2})
        stone->soundActivate = once(AudioLib::stonePillarDrop, 1, {50, 1000});
    initWalks(walks);
}

// The slider works until it has turned the spinner over, and the selector from then on.
void drag(InteractionEventType type) {
    // The spinner's stamp is the switch between the two controls, so the slider is dead from the
    // update that stamps it.
    const ElementRef control = wasStamped(spinner) ? spinnerHandle : sliderHandle;
    if (control->focused) dragBy(type, control, -difference.x);
    Lasers::dragWinches(type);
}

void updateSlider() {
    snapWhenReleased(sliderHandle, hotspots1, handleSnapSpeed);
    // Passes once, when the slider is first found at its end; from then on the spinner's stamp
    // returns early.
    if (wasStamped(spinner) || !atEnd(sliderHandle)) return;
    // It takes no more drags, so no release will commit it; and the left door needs it to stay here.
    stateSet(sliderHandle, 1, true);
    stampNow(spinner);
    showActionCamera(camTriPuzzleCinemaL, 1.5f, 1, 0.5f);
}

// The selector starts at the left door's rest, so that door must wait for the spinner to have turned.
bool leftDoorReleased() { return atEnd(sliderHandle) && LevelTime::time > spinner->stamp + 1.5f; }

void updateHallDoors() {
    // While the selector is held the doors and their zooms stay as they were; they are judged
    // after it is let go.
    if (spinnerHandle->focused) return;
    snapToHotspot(spinnerHandle, hotspots2, handleSnapSpeed);
    for (const auto& [door, zoom, rest, quest] : hallDoors) {
        // With the selector at 0.5 the middle door opens and the other two shut. On its way
        // between two rests it matches none of them, so the three doors close. The left door has
        // the further condition because a selector that nobody has touched already matches its
        // rest.
        const bool open = closeEnough(spinnerHandle->current, rest, 0.01f) && (door != doorTriL || leftDoorReleased());
        // Follows the door in both directions, so a door that shuts also takes away the way into
        // its room.
        zoom->usable = open;
        stampNow(door, open ? 1 : -1);
        // The door may be opened again and again, but the quest is solved the first time.
        if (open && isQuestOpen(quest)) solveQuest(quest);
    }
}

void update() {
    wayOut.update();
    // Must come before the hall doors: once the slider is at its end leftDoorReleased reads the
    // spinner's stamp, and updateSlider is what sets it.
    updateSlider();
    updateHallDoors();
    leftDoor.update();
    Lasers::update();
    leftDoor.followSecretOrder();
    weights.update();
}

// Takes the item as a side effect and tells whether it did, so the callers can tie a quest to the
// taking.
bool pickedUp(ElementRef pickup, Items item) {
    if (pickup->focused) takeItem(item);
    return pickup->focused;
}

void tapPickups() {
    if (pickedUp(portalKeyPickUp, PortalKey)) solveQuest("RaiseRecievers-LaserHit-GetPortalKey");
    // Two weights share one quest. Whichever is taken second finds the other's pickup no longer
    // visible and solves it, so the order does not matter.
    if (pickedUp(weightPickUp1, Weight1) && !weightPickUp2->visible) solveQuest("GetWeight1-GetWeight2");
    if (pickedUp(weightPickUp2, Weight2) && !weightPickUp1->visible) solveQuest("GetWeight1-GetWeight2");
    if (pickedUp(weightPickUp3, Weight3)) solveQuest("GetWeight3");
    if (pickedUp(weightPickUp4, Weight4)) solveQuest("GetWeight4");
}

// One stone a tap.
void clearRubble() {
    // The first tap stamps pillarL_2 and returns. The second finds it stamped already, goes on to
    // pillarL_1 and so frees the note. The order of the two tests decides which stone goes first.
    if (stampNow(pillarL_2, 2) || !stampNow(pillarL_1, 2)) return;
    note2->usable = true;
    // With both stones gone the target has no more work, and left usable it could still take the
    // taps meant for the note.
    Note2RubbleTarget->usable = false;
}

void tap() {
    followZooms(zooms);
    tapPickups();
    if (wayOut.placeKey(PortalKey)) solveQuest("PlacePortalKey");
    // The weights are asked to place something only while one of the four is in use, so the portal
    // key does not reach them.
    if (usingItem(Weight1) || usingItem(Weight2) || usingItem(Weight3) || usingItem(Weight4)) weights.placeItem();
    leftDoor.tap();
    weights.tap();
    if (Note2RubbleTarget->focused) clearRubble();
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    camMain->cameraType = camTriRoom->cameraType = CameraType::LookX100;
    pushCamera(camMain);
    // The entries follow the order of Items; keep the two in step.
    initItems({{"Weight1", weightPickUp1, weightPose},
               {"Weight2", weightPickUp2, weightPose},
               {"Weight3", weightPickUp3, weightPose},
               {"Weight4", weightPickUp4, weightPose},
               {"PortalKey", portalKeyPickUp, {0, 0, 0, -15, 140, -124, 7.5f}}});
    wayOut.init();
    initSounds();

    // The three zooms belong to the hall's doors, and updateHallDoors opens and closes them from
    // here on. The note waits for clearRubble.
    setUsable({zoomLroom, zoomRroom, zoomPortal, note2}, false);
    leftDoor.init();
    weights.init();
    Lasers::init();
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The order of the two calls is the layout of the stored data, so swapping them would misread
// blocks that are already stored.
void block(Archive& archive) {
    weights.block(archive);
    leftDoor.block(archive);
}

}  // namespace vellaro::Level121
