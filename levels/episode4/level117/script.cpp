// The ninth level. A boat crosses the lake to a tower, whose elevator goes one floor higher for each gear that is
// found. The basement gives a key, the floors above give gears, and the top gives the key of the portal that rides in
// the cab.
#include "levels/episode4/level117/ferry.h"
#include "levels/episode4/level117/lift.h"
#include "levels/episode4/level117/memory.h"
#include "levels/episode4/level117/objects.h"
#include "levels/episode4/level117/prisms.h"

namespace vellaro::Level117 {
namespace {

using namespace LevelBase117;

// The order is that of the list given to initItems. The gears must stay first, since Lift takes
// items 0 to gearCount - 1 for gears.
enum Items { GearOne, GearTwo, GearThree, Key, PortalKey };

// Lift, Memory, Prisms and the pickups below name quests by these strings, so a changed spelling
// has to be changed there too.
const Quests quests{"SolveBoatPuzzle",
                    "GetGearOne",
                    "DescendElevatorBasement",
                    "SolveBasementPuzzleOne",
                    "SolveBasementPuzzleTwo-GetKey",
                    "AscendElevatorFloor1",
                    "SolveMemoryPuzzleOne",
                    "SolveMemoryPuzzleTwo-GetGearTwo",
                    "AscendElevatorFloor2-PlaceKey",
                    "SolveMemoryPuzzleThree-GetGearThree",
                    "AscendElevatorFloor3",
                    "GetPortalKey-PlacePortalKey"};

const ItemTransformOffset gearPose{0, 0, 0, -145, -200, -63, 17};

const LevelPortal wayOut{portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal, 2};

// Lift makes the targets from GearZoom to PortalKeyZoom unusable when a ride begins. A new target
// that is reached from the cab belongs in its allowLeaving() as well, or the player could step out
// during the ride.
const Zoom zooms[] = {
    {BoatZoom, camBoat, {camViaPath2, camViaPath3, camViaPath4}, 2},
    {BoatEnter, camInBoat, {}, 2},
    {DockZoom, camDock, {}, 2},
    {StairsZoom, camEntrance, {camViaStairs1, camViaStairs2}, 2},
    {GroundFloorZoom, camGroundFloor, {}, 2},
    {GearZoom, camGearPanel, {}, 2},
    {Basement1, camB_Puzzle1, {}, 2},
    {Basement2, camB_Puzzle2, {}, 2},
    {MemoryR, camMemoryR, {}, 2},
    {MemoryL, camMemoryL, {}, 2},
    {MemoryTop, camMemoryTop, {}, 2},
    {PortalKeyZoom, camPortalKey, {}, 2},
    {Note3Zoom, camNote3},
};

// camGroundFloor is the camera of the cab on whatever floor it stands, so walks to the basement
// and to the upper floors start from it too.
const Walk walks[] = {
    {{}, camMain, AudioLib::footstepsLeaves},
    {camMain, camBoat, AudioLib::footstepsLeaves},
    {camBoat, camInBoat, AudioLib::footstepsStone},
    {camBoatCinema, camDock, AudioLib::footstepsStone},
    {camDock, camEntrance, AudioLib::footstepsStone},
    {camEntrance, camGroundFloor, AudioLib::footstepsStone},
    {camGroundFloor, camGearPanel, AudioLib::footstepsStone},
    {camGroundFloor, camB_Puzzle1, AudioLib::footstepsStone},
    {camGroundFloor, camMemoryL, AudioLib::footstepsStone},
    {camGroundFloor, camMemoryR, AudioLib::footstepsStone},
    {camGroundFloor, camB_Puzzle2, AudioLib::footstepsStone},
    {camGroundFloor, camMemoryTop, AudioLib::footstepsStone},
    {camGroundFloor, camPortalKey, AudioLib::footstepsStone},
    {camGroundFloor, camThroughPortal, AudioLib::footstepsStone},
    {camGroundFloor, camNote3, AudioLib::footstepsStone},
};

// The portal key has no quest here, because its quest is solved in tap(), when the key is put into
// the portal.
const Pickup pickups[] = {
    {portalKeyPickUp, PortalKey},
    {keyPickUp, Key, "SolveBasementPuzzleTwo-GetKey"},
    {GearPickUp_1, GearOne, "GetGearOne"},
    {GearPickUp_2, GearTwo, "SolveMemoryPuzzleTwo-GetGearTwo"},
    {GearPickUp_3, GearThree, "SolveMemoryPuzzleThree-GetGearThree"},
};

// One side of the column that answers to two knocks on the left and three on the right.
struct Knocker {
    // The length of its latest run of knocks.
    int count = 0;
    // True for at most one side, the one that was knocked last; false for both before the first
    // knock.
    bool knockedLast = false;
};
// More than anyone will knock, and safe to count on from.
constexpr int mostKnocks = 1 << 30;
// A knocker goes in and out in a fifth of a second.
constexpr float knockSpeed = 10;

struct State {
    Knocker left, right;
} state;

void initSounds() {
    for (const auto& slider : {ElevatorLever, CollumnNote}) slider->soundSlide = looping(AudioLib::rockSlide_04_V3);
    for (const auto& board : {BoatPanel, MemoryPuzzleL, MemoryPuzzleTop})
        board->soundSlide = looping(AudioLib::stoneCaseSlide);
    for (const auto& lever : {BoatCtrlLever, BoatFlipLever}) lever->soundSlide = looping(AudioLib::lever, 0.3f);
    Elevator->soundSlide = looping(AudioLib::weirdMotor);
    for (const auto& lock : {GlyphPuzzleBLock, GlyphPuzzleBPanel2, MemoryPuzzleLock, MemoryPuzzleTopUnlock})
        lock->soundSlide = once(AudioLib::stoneCaseSlide, 1, {50, 1000});
    for (const ElementRef tile : BoatTile_List) tile->soundActivate = once(AudioLib::stoneClickShort);
    Empty->soundSlide = looping(AudioLib::boat);
    for (const auto& leaves : {LeavesMover1, LeavesMover2}) leaves->soundActivate = once(AudioLib::shakeBranch);
    for (const auto& knocker : {NoteButtonL, NoteButtonR}) knocker->soundActivate = once(AudioLib::hitStoneTarget);
    initWalks(walks);
}

void drag(InteractionEventType type) {
    Ferry::drag(type);
    // Dragging only moves a lever, by half the horizontal movement and against its sign. Whether
    // it has been pulled is decided by leverPulled in the updates of Lift and Memory.
    for (const auto& lever : {ElevatorLever, MemoryLeverR, MemoryLeverL, MemoryLever3}) {
        if (lever->focused) stateOffset(lever, differenceFrame.x * -0.5f, true);
    }
}

void update() {
    wayOut.update();
    Ferry::update();
    Lift::update();
    Prisms::update();
    Memory::update();
    // Brings back the knockers that tapSecrets() pushes in.
    for (const auto& knocker : {NoteButtonL, NoteButtonR}) springBack(knocker, knockSpeed);
}

void placeKey() {
    removeUsedItem();
    keyPlaced->visible = true;
    solveQuest("AscendElevatorFloor2-PlaceKey");
    Memory::openThird();
}

void sweepLeaves() {
    // Takes two taps. The first stamps LeavesMover1 and returns; on the second that stamp gives
    // false, so LeavesMover2 is stamped and the note becomes usable. Swapping the two conditions
    // would change which leaves move first.
    if (stampNow(LeavesMover1, 2) || !stampNow(LeavesMover2, 2)) return;
    note2->usable = true;
    LeavesNote->usable = false;
}

void knock(Knocker& side, Knocker& other) {
    // A knock right after the other side starts a new run, while the other side keeps the length
    // of its last one. Left, left, right, right, right gives 2 and 3; left, right, left, right,
    // right, right gives only 1 and 3.
    if (other.knockedLast) side.count = 0;
    other.knockedLast = false;
    ++side.count;
    side.knockedLast = true;
}

void tapSecrets() {
    if (LeavesNote->focused) sweepLeaves();
    if (NoteButtonL->focused) knock(state.left, state.right);
    if (NoteButtonR->focused) knock(state.right, state.left);
    for (const auto& knocker : {NoteButtonL, NoteButtonR}) {
        if (knocker->focused) pushIn(knocker, knockSpeed);
    }
    // Longer runs count too, and either side may come first. Both counts stay high afterwards, so
    // the result of stampNow makes the opening happen once.
    if (state.left.count >= 2 && state.right.count >= 3 && stampNow(CollumnNote)) Note3Zoom->usable = true;
}

void tap() {
    followZooms(zooms);
    takePickups(pickups);
    if (wayOut.placeKey(PortalKey)) solveQuest("GetPortalKey-PlacePortalKey");
    // usedOn stands first so that the lock is stamped only when the key is really used here.
    // placeKey() then takes the key away and opens the third memory game.
    if (usedOn(Key, keyBase) && stampNow(MemoryPuzzleTopUnlock)) placeKey();
    Lift::tap();
    Prisms::tap();
    Memory::tap();
    Ferry::tap();
    tapSecrets();
}

}  // namespace

void init() {
    // Comes first, because the rest of init() and the init() of each part set up elements of this
    // table.
    objects.initLevel();
    state = {};
    initQuests(quests);
    camMain->cameraType = CameraType::LookX50;
    camBoat->cameraType = CameraType::Fixed;
    camGroundFloor->cameraType = CameraType::LookX360;
    pushCamera(camMain);
    // Same order as Items, whose values serve as indices into this list.
    initItems({{"GearOne", GearPickUp_1, gearPose},
               {"GearTwo", GearPickUp_2, gearPose},
               {"GearThree", GearPickUp_3, gearPose},
               {"Key", keyPickUp, {0, 0, 0, -15, -13, -141, 15}},
               {"PortalKey", portalKeyPickUp, {0, 0, 0, -30, 39, -71, 7.5f}}});
    wayOut.init();
    initSounds();

    keyPlaced->visible = false;
    // Each of these is made usable later by its own puzzle: the gears by Memory's rewards,
    // keyPickUp by the second prism board, note2 by the leaves and Note3Zoom by the knocks.
    setUsable({GearPickUp_2, GearPickUp_3, keyPickUp, note2, Note3Zoom}, false);
    Lift::init();
    Ferry::init();
    Memory::init();
    Prisms::init();
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The order of these calls is the layout of the save, which is why Prisms comes in two stretches
// with Memory and Lift between them. Moving a call would make older saves load into the wrong
// fields. init() must have run before, as several bounds come from lists that it fills.
void block(Archive& archive) {
    Prisms::blockOfSlots(archive);
    Memory::block(archive);
    Lift::block(archive);
    Prisms::blockOfPieces(archive);
    Ferry::block(archive);
    for (Knocker* side : {&state.left, &state.right}) archive.range(side->count, 0, mostKnocks);
    archive(state.left.knockedLast, state.right.knockedLast, cameraStackLockIndex);
}

}  // namespace vellaro::Level117
