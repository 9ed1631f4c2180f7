// A climb over three plateaus, by way of four boards of tiles and three tables of discs. A boulder closes the way back;
// a lift leads down again with the second key, and both keys together turn the stairs to show the portal key.
#include <algorithm>

#include "levels/episode4/level124/hanoi_puzzles.h"
#include "levels/episode4/level124/objects.h"
#include "levels/episode4/level124/path_puzzles.h"
#include "levels/episode4/level124/stairs_panel.h"
#include "platform/core/clock.h"

namespace vellaro::Level124 {
namespace {

using namespace LevelBase124;

// The items in initInventory are listed in this same order, and nothing else there ties an entry
// to its number. A new item needs the same place in both.
enum Items { Key1, Key2, Rod1, Rod2, Rod3, Handle, PortalKey };

// Quests are solved by name, and the names are written out again in the pickups, in the functions
// below and in the disc tables. A change here has to be made there too.
const Quests quests{"SolvePathPuzzle1-GetKey1",
                    "SolveHanoiPuzzle1-GetRod1",
                    "ActivateStairs",
                    "SolvePathPuzzle2-GetRod2",
                    "SolveHanoiPuzzle2",
                    "SolvePathPuzzle3-GetRod3",
                    "ActivateHanoiHint-SolveHanoiPuzzle3-GetHandle",
                    "PlaceHandle",
                    "SolvePathPuzzle4-GetKey2",
                    "UseElevator",
                    "GetPortalKey-PlacePortalKey"};

constexpr float secondsBeforeBoulder = 2;
// The hint must outlast the lever. If it appears at second 10, the lever springs back from 13 and
// the hint folds after 14. Were the lever still committed beyond 0.9 by then, updateHint would
// show the hint all over again.
constexpr float secondsLeverStaysOut = 3, secondsHintStaysOut = 4;
constexpr float liftSpeed = 0.1f;
constexpr int deepestCameraStack = 100;

const LevelPortal wayOut{portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal};

const Zoom zooms[] = {
    {zoomA1, camA1, {}, 2},
    {zoomB1, camB1, {}, 2},
    {zoomStairs00, camStairs00, {}, 2},
    {zoomPlateau00, camPlateau00, {}, 2},
    {zoomPortal, camPortal, {}, 2},
    {zoomCross00, camCross00, {viaCross00, viaCross01, viaCross02}, 2},
    {zoomA2, camA2, {}, 2},
    {zoomB2, camB2, {}, 2},
    {zoomStairs01, camStairs01, {}, 2},
    {zoomPlateau01, camPlateau01, {viaPlateau00}, 2},
    {zoomA3, camA3, {viaA3_0}, 2},
    {zoomB3, camB3, {}, 2},
    {zoomHouseLever, camHouseLever, {viaHouseLever0}, 2},
    {zoomHouse, camHouse, {viaHouse00}, 2},
    {zoomA4, camA4, {}, 2},
    {.target = zoomLiftPortal, .camera = camLiftPortal, .speed = 2, .removeLoops = true},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::footstepsLeaves},
    {camMain, camA1, AudioLib::footstepsLeaves},
    {camMain, camB1, AudioLib::footstepsLeaves},
    {camMain, camStairs00, AudioLib::footstepsLeaves},
    {camStairs00, camPlateau00, AudioLib::footstepsStone},
    {camPlateau00, camPortal, AudioLib::footstepsLeaves},
    {camPlateau00, camCross00, AudioLib::footstepsLeaves},
    {camCross00, camA2, AudioLib::footstepsLeaves},
    {camCross00, camB2, AudioLib::footstepsLeaves},
    {camB2, camStairs01, AudioLib::footstepsLeaves},
    {camStairs01, camPlateau01, AudioLib::footstepsLeaves},
    {camPlateau01, camA3, AudioLib::footstepsStone},
    {camPlateau01, camB3, AudioLib::footstepsStone},
    {camPlateau01, camHouseLever, AudioLib::footstepsStone},
    {camHouseLever, camHouse, AudioLib::footstepsStone},
    {camHouse, camLiftPortal, AudioLib::footstepsStone},
    {camHouse, camA4, AudioLib::footstepsStone},
    {camLiftPortal, camStairs00, AudioLib::footstepsStone},
    {camPortal, camThroughPortal, AudioLib::footstepsStone},
};

// The portal key names no quest, since its quest also asks for the key to be placed; tap solves it
// once that is done.
const Pickup pickups[] = {
    {portalKeyPickup, PortalKey},
    {keyPickup00, Key1, "SolvePathPuzzle1-GetKey1"},
    {keyPickup01, Key2, "SolvePathPuzzle4-GetKey2"},
    {B2rod0Pickup, Rod1, "SolveHanoiPuzzle1-GetRod1"},
    {B2rod1Pickup, Rod2, "SolvePathPuzzle2-GetRod2"},
    {B3rod0Pickup, Rod3, "SolvePathPuzzle3-GetRod3"},
    {handlePickup, Handle, "ActivateHanoiHint-SolveHanoiPuzzle3-GetHandle"},
};

// These quests are not among the level's: solving one only puts off the next offer of a hint.
const struct {
    SceneElement target, placed;
    // Any one of these rods fits. Rod1 and Rod2 can go to either place of the second table, and
    // the quest goes by the place, not by the rod.
    List<int> rods;
    std::string_view quest;
} rodPlaces[] = {
    {B2target1, B2rod0Placed, {Rod1, Rod2}, "PlaceRod1"},
    {B2target0, B2rod1Placed, {Rod1, Rod2}, "PlaceRod2"},
    {B3target1, B3rod0Placed, {Rod3}, "PlaceRod3"},
};

struct State {
    // Set together with the stamps in showHint. While it is true, the lever cannot be dragged.
    bool b3hintOn = false;
    // When the player first stood on the top plateau; 0 before.
    float boulderFallTime = 0;
} state;

void initInventory() {
    const ItemTransformOffset keyPose{0, 0, 0, -193, -6, -33, 20};
    const auto rodPose = [](float scale) { return ItemTransformOffset{0.267f, 0.179f, 0.2f, 192, 33, -40, scale}; };
    initItems({{"Key1", keyPickup00, keyPose},
               {"Key2", keyPickup01, keyPose},
               {"Rod1", B2rod0Pickup, rodPose(6)},
               {"Rod2", B2rod1Pickup, rodPose(6)},
               {"Rod3", B3rod0Pickup, rodPose(5)},
               {"Handle", handlePickup, {0, 0, 0, -200, -7, -30, 25}},
               {"PortalKey", portalKeyPickup, {0, 0, 0, -33, 36, -65, 7.5f}}});
}

void initSounds() {
    constexpr Reach unfading{1000, 70};
    RockMover->soundSlide = once(AudioLib::shakeBranch, 1, {50, 1000});
    for (const auto& lever : {handle, handlePlaced}) lever->soundSlide = looping(AudioLib::lever, 0.3f);
    for (const ElementRef piece : B3hintList) piece->soundSlide = looping(AudioLib::stoneSlideInOut, 0.5f);
    B3hint6->soundSlide = once(AudioLib::stoneCaseSlide);
    tunnelLift->soundSlide = looping(AudioLib::weirdMotor);
    doorTriM->soundSlide = once(AudioLib::stoneCaseSlide, 1, {50, 1000});
    for (const auto& door : {B1door, B3door}) door->soundSlide = once(AudioLib::rockSlide_04_V3);
    handlePlaced->soundActivate = once(AudioLib::stoneClick);
    // Kept as a custom sound because updateBoulder plays it itself, at the moment of the crash and
    // not when the boulder starts to move.
    rockBlock->soundCustom = once(AudioLib::iceExplosion, 1, unfading);
    for (const auto& door : {HintDoor1, HintDoor2, B3doorNote3})
        door->soundSlide = once(AudioLib::rockSlide_04_V3, 1, unfading);
    initWalks(walks);
}

void drag(InteractionEventType type) {
    StairsPanel::drag();
    // Once the hint is on, the lever no longer follows the player, so that updateHint can take it
    // back.
    if (handle->focused && !state.b3hintOn) dragBy(type, handle, -difference.x);
    if (handlePlaced->focused) dragBy(type, handlePlaced, difference.y * 0.5f);
}

// Called in each frame that the player stands on the plateau, until the boulder is stamped. The
// time runs on while the player looks at something else: whoever arrives at second 40, leaves at
// 41 and returns at 50 sees it fall at once. The camera stack is limited on arrival, so the way
// down is closed before the boulder comes.
void awaitBoulder() {
    if (state.boulderFallTime == 0) {
        state.boulderFallTime = LevelTime::time;
        limitCameraStackFromHere();
    } else if (LevelTime::time > state.boulderFallTime + secondsBeforeBoulder) {
        stampNow(rockBlock, 0.7f, 1.5f);
        showActionCamera(camPlateau01RockCinematic, 2.5f, 1, 0.5f);
        zoomStairs01->usable = false;
    }
}

// The boulder is usable until it has crashed.
void updateBoulder() {
    if (isAt(camPlateau01) && !wasStamped(rockBlock)) awaitBoulder();
    // The boulder stays beyond 0.7 after the crash, so it is the cleared usable flag that keeps
    // the sound from playing again in every later frame.
    if (!wasStamped(rockBlock) || rockBlock->current <= 0.7f || !rockBlock->usable) return;
    rockBlock->usable = false;
    AudioPlayer::play(rockBlock->soundCustom);
}

void showHint(bool shown) {
    const float direction = shown ? 1 : -1;
    for (const ElementRef piece : B3hintList) stampNow(piece, direction);
    for (const auto& door : {HintDoor1, HintDoor2}) stampNow(door, direction);
    state.b3hintOn = shown;
}

// Moves the lever and runs the hint by it. The nearest hotspot counts only when the lever is
// neither held nor springing back; otherwise its rest is the first one. Both delays are counted
// from the stamp of B3hint0, so no separate timer is kept.
void updateHint() {
    const bool springsBack = state.b3hintOn && LevelTime::time >= B3hint0->stamp + secondsLeverStaysOut;
    const Hotspot rest = handle->focused || springsBack ? hotspots1[0] : *pickHotspot(handle, hotspots1);
    moveTowardsHotspot(handle, rest, 2 * Time::deltaTime);

    if (handle->commited > 0.9f && !state.b3hintOn) showHint(true);
    if (state.b3hintOn && LevelTime::time > B3hint0->stamp + secondsHintStaysOut) showHint(false);
    // The house can be entered only with the hint door shut and the lever back at its start, not
    // while the hint is out.
    zoomHouse->usable = atStart(HintDoor1) && atStart(handle);
}

void runLift(float direction) {
    for (const auto& part : {tunnelLift, tunnelExit}) stampNow(part, direction);
}

// As far as the plateau that the boulder has closed. Not counted in steps from the lift, for whoever sent it up empty
// may be far away by the time it arrives, and would lose the way to the second key.
void reopenWayToPlateau() {
    // The lock goes one past the plateau's own index: found at 4, it gives 5. If the plateau is
    // not on the stack, the lock stays as it was.
    const auto plateau = std::ranges::find(cameraStack, camPlateau01.get(), &EscapeCamera::reference);
    if (plateau != cameraStack.end()) cameraStackLockIndex = static_cast<int>(plateau - cameraStack.begin()) + 1;
}

// Sends the lift by the lever's two ends, and only after the lever is let go. Between the ends
// nothing changes, so the lift keeps the direction it was last given.
void updateLift() {
    if (handlePlaced->focused) return;
    snapToHotspot(handlePlaced, hotspots1, 1);

    // An exact comparison works here because runLift is given nothing but liftSpeed or its
    // negative. A lift sent down at another speed would not be recognised, and would be sent again
    // in each frame.
    const bool sentDown = tunnelLift->direction == liftSpeed;
    if (!sentDown && atEnd(handlePlaced)) {
        runLift(liftSpeed);
        limitCameraStackFromHere();
        solveQuest("UseElevator");
    } else if (sentDown && atStart(handlePlaced)) {
        runLift(-liftSpeed);
    }

    // Back at the top, the player may step out into the house again.
    if (atStart(tunnelLift) && !closeEnough(tunnelLift->currentAtStamp, 0, 0.01f)) {
        reopenWayToPlateau();
        tunnelLift->currentAtStamp = 0;
    }
}

void update() {
    wayOut.update();
    StairsPanel::updateStairs();
    PathPuzzles::update();
    HanoiPuzzles::update();
    updateBoulder();
    updateHint();
    updateLift();
    StairsPanel::updateLocks();
}

// The visible flag also records that the handle is in place: tap checks it, so the handle is
// placed only once.
void placeHandle() {
    removeUsedItem();
    handlePlaced->visible = true;
    solveQuest("PlaceHandle");
}

void placeRods() {
    for (const auto& place : rodPlaces) {
        // The stamp comes last because it changes the element. Tried earlier, it would mark places
        // that were not hit or for which no fitting rod is in use.
        if (!place.target->hit || std::ranges::none_of(place.rods, usingItem) || !stampNow(place.placed)) continue;
        removeUsedItem();
        // This also opens the rod for play, as the disc tables ignore taps on a rod whose placed
        // piece is hidden.
        place.placed->visible = true;
        solveQuest(place.quest);
    }
}

void tap() {
    followZooms(zooms);
    takePickups(pickups);
    if (wayOut.placeKey(PortalKey)) solveQuest("GetPortalKey-PlacePortalKey");
    if (usedOn(Handle, liftPanelTarget) && !handlePlaced->visible) placeHandle();
    placeRods();
    StairsPanel::tap({Key1, Key2});
    PathPuzzles::tap();
    HanoiPuzzles::tap();
    // The second note cannot be used until this has been moved; init switches it off.
    if (RockMover->focused && stampNow(RockMover, 2)) note2->usable = true;
}

}  // namespace

void init() {
    objects.initLevel();
    state = {};
    initQuests(quests);
    for (const auto& view : {camMain, camPlateau01, camHouse}) view->cameraType = CameraType::LookX50;
    for (const auto& view : {camPlateau00, camCross00}) view->cameraType = CameraType::LookX100;
    // The first camera on the stack, and the reason why the saved lock index is never below 1.
    pushCamera(camMain);
    initInventory();
    wayOut.init();
    initSounds();

    handlePlaced->visible = false;
    note2->usable = false;
    StairsPanel::init();
    PathPuzzles::init();
    HanoiPuzzles::init();
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

// The order of these calls is the layout of the save, so moving one would make existing saves read
// wrongly. It needs init to have run, because the boards and tables check what they load against
// lists that are set up there.
void block(Archive& archive) {
    PathPuzzles::block(archive);
    HanoiPuzzles::block(archive);
    archive(state.b3hintOn, state.boulderFallTime);
    HanoiPuzzles::noteBlock(archive);
    archive.range(cameraStackLockIndex, 1, deepestCameraStack);
}

}  // namespace vellaro::Level124
