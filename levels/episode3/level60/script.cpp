// The mine under the snow. The player rides a cart along its track: turntables decide the branch it takes, doors and
// rising pieces of track must be opened before it can pass, and a plank bridge gives way and drops it onto the track
// below. Three sliding puzzles and three boards of turning discs open the doors, two levers the temple gate, and a
// handle completes the last turntable's lever. An elevator carries the player up to the portal.
#include "levels/episode3/level60/script.h"

#include "engine/level_flow.h"
#include "frontend/in_game_widgets.h"
#include "levels/common/particles.h"
#include "levels/episode3/level60/cart.h"
#include "platform/core/input.h"
#include "platform/scene/camera.h"
#include "platform/scene/mesh.h"

namespace vellaro::Level60 {
namespace {

using namespace LevelBase60;

// Listed in the same order as the entries given to initItems in init. takeItem, usingItem and
// wayOut name an item by these values, so keep both lists in step.
enum Items { Handle, Key };

// The names by which solveQuest reports progress. The calls pass them as plain strings, so a name
// changed here has to change there too: RiseTrack1 and RiseTrack2 are reported by updateRisers in
// the cart's code, and UsePortalKey is handed to wayOut below.
const Quests quests{"SolveSlide1",    "SolveSlide2",    "OpenCartDoorAndSetCart",
                    "SolveRotation1", "SolveRotation2", "SolveRotation3AndGetPortalKey",
                    "RiseTrack1",     "OpenTempleGate", "SolveSlide3",
                    "GetHandle",      "RiseTrack2",     "UsePortalKey"};

// Seconds of looking at the sign in the shaft from the cart before the platform under it goes down.
constexpr float SECRET_LOOKING_TIME = 10;

// The gate is set up by wayOut.init in initSounds, asked about taps at the end of tap, and run
// last in each update.
const GatePortal wayOut{.gate = portalGate,
                        .energy = zadnji,
                        .keyTarget = portalKeyPlace,
                        .keyPlaced = portalKeyPlaced,
                        .cameraThrough = camFinish,
                        .keyItem = Key,
                        .quest = "UsePortalKey",
                        .targetIsHit = true};

// Ways that need no test in this level's code; tap hands the whole table to followZooms. A way
// that leads through something that must first open is left out of here and tested by itself in
// tap.
const Zoom zooms[] = {
    {puzzle1Zoom, camPuzzle1},
    {startBack1Zoom, camCartLook},
    {startBack2Zoom, camCartRight, {camCartLook}},
    {startBack3Zoom, camCartLeft, {camCartLook}},
    {puzzle2Zoom, camPuzzle2},
    {leftRotatorsTopZoom, camFirstRotators},
    {cartEnterZoom, camCart},
    {templeZoom, camTemple1, {}, 2},
    {temple1InsideLeftZoom, camTemplePuzzle1},
    {temple1InsideRightZoom, camRightTemple1},
    {temple1InsideMidZoom, camTemple1IItem},
    {temple2PuzzleZoom, camTemple2Puzzle},
    {bigGateInZoom, camBigGateInside, {camBigGateInsideVia}},
    {beforePortZoom, camElevatorOut},
    {goPortZoom, camPortal, {camPortVia1, camPortVia2}},
    {cartLeftZoom, camCartLeft},
    {cartRightZoom, camCartRight},
};

// The ways on from the cart, which it must have stopped near.
struct FromCart {
    // The area is both what the player taps and the point from which moveFromCart measures the
    // distance to the cart. An empty viaCamera means a straight move.
    SceneElement zoomArea, targetCamera, viaCamera;
};
// These areas can be tapped wherever the cart stands, so they go through moveFromCart, which
// ignores those that are too far off, rather than through the zooms table.
const FromCart fromCart[] = {
    {bigDoor1Zoom, camPuzzleDoor1},
    {firstPlatformZoom, camTopPlatformVia2, camTopPlatformVia1},
    {firstRiserZoom, camRisingTrack1},
    {temple2OutZoom, camTemple2Door},
    {secondRiserZoom, camRisingTrack2},
    {bigGateOutZoom, camBigGate2},
    {elevatorZoom, camElevator, camElevatorVia1},
};

const Walk walks[] = {
    {{}, camMain, AudioLib::rockWalk},
    {camMain, camPuzzle1, AudioLib::rockWalk},
    {camMain, camPuzzle2, AudioLib::rockWalk},
    {camMain, camCartLook, AudioLib::rockWalk},
    {camCartLook, camCart, AudioLib::rockWalk},
    {camCartLook, camCartLeft, AudioLib::snowWalk},
    {camCartLook, camCartRight, AudioLib::snowWalk},
    {camCart, camPuzzleDoor1, AudioLib::rockWalk},
    {camCart, camTopPlatformVia2, AudioLib::snowWalk},
    {camTopPlatformVia2, camFirstRotators, AudioLib::rockWalk},
    {camTopPlatformVia2, camTemple1, AudioLib::rockWalk},
    {camTemple1, camTemple1Inside, AudioLib::rockWalk},
    {camTemple1Inside, camTemplePuzzle1, AudioLib::rockWalk},
    {camTemple1Inside, camRightTemple1, AudioLib::rockWalk},
    {camTemple1Inside, camTemple1IItem, AudioLib::rockWalk},
    {camCart, camRisingTrack1, AudioLib::rockWalk},
    {camCart, camTemple2Door, AudioLib::rockWalk},
    {camTemple2Door, camTemple2In, AudioLib::rockWalk},
    {camTemple2In, camTemple2Puzzle, AudioLib::rockWalk},
    {camTemple2In, camPlatforms2, AudioLib::rockWalk},
    {camCart, camBigGate2, AudioLib::rockWalk},
    {camBigGate2, camBigGateInside, AudioLib::rockWalk},
    {camCart, camRisingTrack2, AudioLib::rockWalk},
    {camCart, camElevator, AudioLib::rockWalk},
    {camElevator, camElevatorOut, AudioLib::rockWalk},
    {camElevatorOut, camPortal, AudioLib::rockWalk},
    {camPortal, camFinish, AudioLib::rockWalk},
    {camCart, camCartLeft, AudioLib::snowRockWalk},
};

using enum SlidePuzzle::GridMark;
using SlideCells = Rows<SceneElement>;

// Keeps the shape of the board, so that the cell at a given row and column still matches the same
// place in the layout. An empty SceneElement becomes an entry too and is not skipped, since
// leaving it out would shift the cells after it.
Rows<ElementRef> refs(const SlideCells& cells) {
    Rows<ElementRef> rows;
    for (const auto& row : cells) {
        // The reference stays good while the row is filled, because no other row is added to the
        // outer list until the inner loop is done.
        List<ElementRef>& out = rows.emplace_back();
        for (const SceneElement& cell : row) out.push_back(cell);
    }
    return rows;
}

// Layout and cells are both five by five and are read side by side. The pieces start in row 2,
// columns 0 to 3, on empPuzzle1_5 to empPuzzle1_8, which leaves empPuzzle1_9 at the end of that
// row free.
SlidePuzzle buildSlide1() {
    const SceneElement none;
    const Rows<int> layout{
        {1, 2, 1, 2, 1}, {1, 2, 1, 2, 1}, {6, 6, 6, 6, 14}, {1, 1, 2, 1, 1}, {1, 1, 2, 1, 1},
    };
    const SlideCells cells{
        {none, empPuzzle1_1, none, empPuzzle1_2, none},
        {none, empPuzzle1_3, none, empPuzzle1_4, none},
        {empPuzzle1_5, empPuzzle1_6, empPuzzle1_7, empPuzzle1_8, empPuzzle1_9},
        {none, none, empPuzzle1_10, none, none},
        {none, none, empPuzzle1_11, none, none},
    };
    return {layout,
            refs(cells),
            {{puzzle1GoalMover, 2, 0}, {puzzle1Mover1, 2, 1}, {puzzle1Mover2, 2, 2}, {puzzle1Mover3, 2, 3}},
            puzzle1GoalMover,
            1};
}

// The two numbers of a piece are its row and then its column, counted from 0: this board has five
// rows of two, so the goal piece at 4, 1 stands on empPuzzle2_7 and puzzle2Mover4 at 3, 0 on
// empPuzzle2_5.
SlidePuzzle buildSlide2() {
    const SceneElement none;
    const Rows<int> layout{{1, 14}, {2, 6}, {2, 5}, {2, 6}, {1, 6}};
    const SlideCells cells{
        {none, empPuzzle2_1},         {empPuzzle2_3, empPuzzle2_2}, {empPuzzle2_4, empPuzzle2_hole},
        {empPuzzle2_5, empPuzzle2_6}, {none, empPuzzle2_7},
    };
    return {layout,
            refs(cells),
            {{puzzle2GoalMover, 4, 1},
             {puzzle2Mover4, 3, 0},
             {puzzle2Mover3, 2, 0},
             {puzzle2Mover2, 1, 0},
             {puzzle2Mover1, 1, 1}},
            puzzle2GoalMover,
            1};
}

// The only one of the three boards with a turning part, which is handed over in a list of its own
// after the goal piece. The goal piece starts at 0, 0 on empPuzzle3_1, the others in the bottom
// row on empPuzzle3_8 and empPuzzle3_14.
SlidePuzzle buildSlide3() {
    const SceneElement none;
    const Rows<int> layout{
        {6, 5, 21, 5, 14}, {2, 1, 17, 1, 2}, {2, 1, 33, 1, 2}, {2, 2, 17, 2, 2}, {1, 2, 18, 2, 1},
    };
    const SlideCells cells{
        {empPuzzle3_1, empPuzzle3_5, empPuzzle3_9, empPuzzle3_11, empPuzzle3_15},
        {empPuzzle3_2, empPuzzle3_6, none, empPuzzle3_12, empPuzzle3_16},
        {empPuzzle3_3, none, none, none, empPuzzle3_17},
        {empPuzzle3_4, empPuzzle3_7, none, empPuzzle3_13, empPuzzle3_18},
        {none, empPuzzle3_8, empPuzzle3_10, empPuzzle3_14, none},
    };
    // The bar turns about the upright axis, and Repeat lets its state run round instead of
    // stopping at an end.
    setElementAxis(puzzle3RotatingPlaster, Vector3::up, RepeatMode::Repeat);
    return {layout,
            refs(cells),
            {{puzzle3GoalMover, 0, 0}, {puzzle3Mover1, 4, 1}, {puzzle3Mover2, 4, 3}},
            puzzle3GoalMover,
            {puzzle3RotatingPlaster},
            1};
}

using enum JoinedRotationPuzzle::RotationGrid;

// Targets have the shape of the discs, one value for each disc. Buttons have two rows more than
// the discs: the pair above, a left and right pair for each row of discs, and the pair below. So
// two rows of discs take four rows of buttons, and the three rows of the last board take five.
JoinedRotationPuzzle buildRotation(Rows<JoinedRotationPuzzle::RotationGrid> grid, const SlideCells& discs,
                                   const SlideCells& buttons, Rows<float> targets) {
    // The discs turn in the plane of the board and may go round without end, so their axis and
    // repeat mode are set before the puzzle receives them.
    for (const auto& row : discs) {
        for (const SceneElement& disc : row) setElementAxis(disc, Vector3::forward, RepeatMode::Repeat);
    }
    return {std::move(grid), refs(discs), refs(buttons), std::move(targets)};
}

// Gives an empty reference while no view is on the stack, since back() on an empty list must not
// be called. Callers compare the result with a known camera, which an empty one does not match.
ElementRef topCamera() { return cameraStack.empty() ? ElementRef{} : cameraStack.back()->reference; }

void initSounds() {
    // The second number is how far the sound carries. Doors and track pieces worked from a
    // distance get a longer reach than the levers, which keep the default; doorBig1 gets the
    // longest.
    const Reach far500{Sound::DEFAULT_MIN_DISTANCE, 500}, far1000{Sound::DEFAULT_MIN_DISTANCE, 1000},
        far1500{Sound::DEFAULT_MIN_DISTANCE, 1500}, far350{Sound::DEFAULT_MIN_DISTANCE, 350};
    for (const ElementRef lever :
         {goBackUpLever.get(), cartControl.get(), leverStartRotator.get(), handleDoor2.get(), portalOpenHandle.get(),
          lever1Gate1.get(), lever2Gate1.get(), ladderDoor2.get(), leverStartRotator2.get(), rotatorPlatform1.get(),
          rotatorPlatform2.get(), riserTrackHandle1.get(), riserTrackHandle2.get()})
        lever->soundSlide = once(AudioLib::rockSlide_04_V3);
    for (const ElementRef lever : platforms2rotatorList) lever->soundSlide = once(AudioLib::rockSlide_04_V3);
    for (const ElementRef stone : {puzzle2Hider.get(), doorBig0.get(), temple1p2Blocker.get(), laddersRise.get()})
        stone->soundSlide = once(AudioLib::rockSlide_05_V3);
    for (const ElementRef stone : {doorTemple.get(), puzzleDoor1.get(), doorBig2.get(), risingPlatform1.get(),
                                   risingPlatform2.get(), roPlatformStart.get()})
        stone->soundSlide = once(AudioLib::rockSlide_05_V3, 1, far500);
    for (const ElementRef stone : {plankBridge2.get(), roPlatform1.get(), roPlatform2.get()})
        stone->soundSlide = once(AudioLib::rockSlide_05_V3, 1, far1000);
    doorBig1->soundSlide = once(AudioLib::rockSlide_05_V3, 1, far1500);
    for (const ElementRef platform : ro2PlatformList) platform->soundSlide = once(AudioLib::rockSlide_05_V3, 1, far350);
    for (const ElementRef bar :
         {puzzle3RotatingPlaster.get(), puzzle4RotatingPlaster1.get(), puzzle4RotatingPlaster2.get()})
        bar->soundSlide = once(AudioLib::rockSlide_03_V3);
    platformDownSecret->soundSlide = once(AudioLib::weirdMotor);
    elevator->soundSlide = once(AudioLib::weirdMotor);
    leverElevator->soundSlide = once(AudioLib::lever_01_V3);
    plankBridge1->soundActivate = once(AudioLib::lever_01_V3, 1, far500);
    gatePortOut->soundActivate = once(AudioLib::doorLarge_01_V3);
    gateTemple2->soundActivate = once(AudioLib::doorLarge_01_V3);
    platforms2rotator1->soundActivate = once(AudioLib::useSmall_01_V3);
    for (const SceneList& buttons :
         {p1bRightList, p1bTopList, p1bLeftList, p1bBotList, p2bRightList, p2bTopList, p2bLeftList, p2bBotList,
          p3bRightList, p3bTopList, p3bLeftList, p3bBotList, p4bRightList, p4bTopList, p4bLeftList, p4bBotList})
        for (const ElementRef button : buttons) button->soundActivate = once(AudioLib::rockDragShort);
    // Started and stopped by driveCart. It is made to play once, and driveCart starts it again
    // whenever it has run out while the cart still moves.
    cart->soundCustom = once(AudioLib::train);
    wayOut.init();
    initWalks(walks);
}

// Taps ---------------------------------------------------------------------------------------------------------------

// The long flight up the ladders to the second turntables is shown once; the back button waits until it is over.
void climbLadders() {
    // From the second climb on the view goes straight to the top. The flag is kept in the save, so
    // the long flight is not shown again after loading.
    if (state.cameraRotateAnimationShown) return pushCamera(camPlatforms2);
    pushCamera(camPlatforms2, {.via = {camLaddersVia2, camPlatforms2Via1, camPlatforms2Via2}, .speed = 0.85f});
    if (InGameUI::backButton) InGameUI::backButton->object().setActive(false);
    // The wait that updateBackButton watches; without it the button hidden just above would stay
    // hidden. The stamp is saved along with the flag.
    stampTimer(state.dEnableBackButton);
    state.cameraRotateAnimationShown = true;
}

void tap() {
    // The doors tested in tap are the ones that updatePuzzleResults, latchAbove or
    // updateTempleGate stamp when they open, so a tap on the area beyond does nothing before that.
    if (firstRoomZoom->focused && wasStamped(doorBig0)) pushCamera(camCartLook);
    followZooms(zooms);
    for (const FromCart& way : fromCart) {
        if (way.zoomArea->focused) moveFromCart(way.zoomArea, way.targetCamera, way.viaCamera);
    }
    if (templeZoomInside->focused && wasStamped(doorTemple)) pushCamera(camTemple1Inside);
    if (temple2InZoom->focused && wasStamped(gateTemple2)) pushCamera(camTemple2In);
    if (temple2LaddersZoom->focused && wasStamped(laddersRise)) climbLadders();
    if (backToCartZoom->focused) popCamera();
    // Until the cart first moves, the start turntable's frame may still settle under it.
    if (cartRightZoom->focused && !wasStamped(startRoParent) && !state.cartInitialMoved) stampNow(startRoParent);
    // The three parts of the portal handle latch when let go past 0.7, but the item can only be
    // taken once they have moved on past 0.9. takeItem stands last in the test because it has an
    // effect: it must not run while the handle is still closed.
    if (item_handle->focused && portalOpenHandle->current > 0.9f &&
        CameraControls::takeItem(item_handle, Handle, true, true)) {
        solveQuest("GetHandle");
    }
    // handleDoor1 is stamped when the third disc board is solved. The quest covers both the board
    // and the key, so it is reported here, when the key is taken, and not in updatePuzzleResults.
    if (portalKeyPickup->focused && wasStamped(handleDoor1) &&
        CameraControls::takeItem(portalKeyPickup, Key, true, true)) {
        solveQuest("SolveRotation3AndGetPortalKey");
    }
    // The lever has been in the scene from the start, hidden by init. Placing the handle shows it,
    // and the place is made unusable so that this happens once.
    if (handlePlace->hit && usingItem(Handle)) {
        removeUsedItem();
        platforms2rotator5->visible = true;
        handlePlace->usable = false;
        rightThing->visible = false;
    }
    if (wayOut.tap()) {
        state.portalGateUsable = true;
        portalKeyPlace->usable = false;
    }
}

// Drags --------------------------------------------------------------------------------------------------------------

// A drag past `far` and let go latches the thing open, and it can be dragged no more.
void latchAbove(ElementRef element, float far, bool commit) {
    // Call this after stateOffset, so that the last bit of the drag counts. For the temple door a
    // drag of 0.5 adds 0.5 * 0.3 = 0.15: from 0.5 it reaches 0.65, past the 0.6 asked for, and
    // latches on release. Exactly 0.6 does not latch.
    if (!commit || element->current <= far) return;
    stampNow(element);
    element->usable = false;
}

void drag(InteractionEventType type) {
    const bool commit = type == DragEnd;
    const float dx = difference.x, dy = difference.y;
    const float dt = LevelTime::deltaTime;
    // The big door rises while the lever is held pulled, faster the farther it is pulled.
    if (leverStartRotator->focused) {
        // The door's own offset below is committed at once, since it adds up over time, while the
        // lever follows the hand and is committed only on release. With the lever at 0.5 the door
        // gains 0.5 * 0.4 = 0.2 a second. Let go with the door past 0.6, it is stamped here; if
        // the player keeps holding, updateLevers stamps it past 0.85.
        stateOffset(leverStartRotator, dy * 0.8f, commit);
        if (leverStartRotator->current > 0 && !wasStamped(doorBig1)) {
            stateOffset(doorBig1, leverStartRotator->current * 0.4f * dt, true);
            if (commit && doorBig1->current > 0.6f) stampNow(doorBig1);
        }
    }
    dragCartLevers(dy, commit);
    if (doorTemple->focused) {
        stateOffset(doorTemple, dy * 0.3f, commit);
        latchAbove(doorTemple, 0.6f, commit);
    }
    // The two gate levers are pulled opposite ways, hence the opposite signs. Latching them at 0.6
    // does not open the gate by itself: updateTempleGate waits until both are committed past 0.9.
    if (lever2Gate1->focused) {
        stateOffset(lever2Gate1, dx * -0.8f, commit);
        latchAbove(lever2Gate1, 0.6f, commit);
    }
    if (lever1Gate1->focused) {
        stateOffset(lever1Gate1, dx * 0.8f, commit);
        latchAbove(lever1Gate1, 0.6f, commit);
    }
    // The handle and its two port parts take the same offset and the same stamp, so that they move
    // as one piece. From rest, a dx of -1.5 brings them to 0.75, enough to latch past 0.7.
    if (portalOpenHandle->focused) {
        for (const ElementRef part : {portalOpenHandle.get(), handlePort1.get(), handlePort2.get()})
            stateOffset(part, dx * -0.5f, commit);
        if (commit && portalOpenHandle->current > 0.7f) {
            for (const ElementRef part : {portalOpenHandle.get(), handlePort1.get(), handlePort2.get()}) stampNow(part);
            portalOpenHandle->usable = false;
        }
    }
    // Only the lever moves here; updateElevator reads its position each frame and moves the
    // elevator.
    if (leverElevator->focused) stateOffset(leverElevator, dx * -0.8f, commit);
    if (goBackUpLever->focused) {
        stateOffset(goBackUpLever, dy * -0.8f, commit);
        // lookForSecret stamped the platform to send it down. That stamp is cleared first, then a
        // new one with -1 runs it back up, with the cart still attached to it.
        if (commit && goBackUpLever->current > 0.8f) {
            unstamp(platformDownSecret);
            stampNow(platformDownSecret, -1);
        }
    }
}

// Every frame --------------------------------------------------------------------------------------------------------

// Whether the main camera draws any of the sign's mesh.
bool secretHintSeen() {
    // The renderer is tested first because init sets it only when the sign has an object, so the
    // object can be used after it. With no renderer or no main camera the sign counts as unseen.
    const vellaro::Handle<Camera> camera = Camera::main();
    return state.secretHintRenderer && secretHint->gameObject->activeInHierarchy() && camera &&
           camera->sees(state.secretHintRenderer->worldBounds());
}

// Looked at long enough from the cart at the shaft, the platform sinks with the cart on it.
void lookForSecret() {
    // Called only while the cart's view is on top. Looking away or leaving waypoint 12 sets the
    // count back to zero, whereas going to another view merely leaves it standing. The waypoint
    // number means this place only on the standard route, since the branches count from 0 again.
    const bool looking = state.currentCartWP == 12 && state.currentCartRoute == Route::Standard && secretHintSeen() &&
                         platformDownSecret->current < 0.1f;
    if (!looking) {
        state.secretLookingAtHint = 0;
        return;
    }
    state.secretLookingAtHint += LevelTime::deltaTime;
    if (state.secretLookingAtHint <= SECRET_LOOKING_TIME) return;
    // May run on several frames, until the platform is down by 0.1; then the test above fails and
    // clears the count. From that same 0.1 canMoveForward and canMoveBack hold the cart still.
    stampNow(platformDownSecret);
    carryCartOnSecretPlatform();
}

void lockCameraStack(ElementRef top) {
    // Past waypoint 1 the player can no longer step back from the cart to the place where the ride
    // began. On a branch the waypoints start from 0 again, so a low number there does not mean the
    // start, and the limit is left as it is.
    if (top == camCart) {
        if (state.currentCartWP > 1) {
            limitCameraStackFromHere();
        } else if (state.currentCartRoute == Route::Standard) {
            unlockCameraStackLimit();
        }
        lookForSecret();
    } else if (top == camElevator && elevator->current > 0.1f) {
        // With the elevator raised by more than 0.1, stepping back would leave the player beside a
        // floor that is no longer there, so the view is held until it is down again.
        limitCameraStackFromHere();
    } else {
        unlockCameraStackLimit();
    }
}

void updateCartQuest() {
    // The door and the turntable may be dealt with in either order; the quest is reported on the
    // first frame when both are right. Stop 1 is the same one canMoveForward asks of this
    // turntable.
    if (state.questCartSet || pickHotspotIndex(roPlatformStart, state.hotspot6) != 1 || !wasStamped(doorBig0)) return;
    state.questCartSet = true;
    solveQuest("OpenCartDoorAndSetCart");
}

void updateLevers() {
    const float dt = LevelTime::deltaTime;
    // Let go, the lever runs back at 2 a second, from fully pulled to rest in half a second.
    if (!leverStartRotator->focused) stateOffset(leverStartRotator, -2 * dt, true);
    if (!goBackUpLever->focused) stateTowards(goBackUpLever, 0, 1, true, false);
    // The stamp takes the door the rest of the way: canMoveForward lets the cart pass waypoint 3
    // only from 0.9 on, which is more than the 0.85 tested here.
    if (doorBig1->current > 0.85f) {
        stampNow(doorBig1);
        leverStartRotator->usable = false;
    }
}

// Each result is guarded by the stamp of the thing it opens, so it is played and reported once
// although the board stays solved. The calls go together: a result whose stamp is set elsewhere is
// skipped with its quest and its camera.
void updatePuzzleResults() {
    if (!wasStamped(puzzle2Hider) && state.slide1.isSolved()) {
        showActionCamera(camPuzzle1Action, 1, 0.2f, 1.2f);
        stampNow(puzzle2Hider, 1, 1);
        solveQuest("SolveSlide1");
    }
    if (!wasStamped(doorBig0) && state.slide2.isSolved()) {
        stampNow(doorBig0, 1, 0.9f);
        showActionCamera(camPuzzle2Action, 1.2f, 0.5f, 0.5f);
        // Undoes the lock set in init: until the second slider is solved the cart cannot be used.
        cart->usable = true;
        solveQuest("SolveSlide2");
    }
    if (!wasStamped(puzzleDoor1) && state.rot1.isSolved()) {
        stampNow(puzzleDoor1, 1, 0.25f);
        // This board is reached from the cart, so the view is popped back to it, and the area is
        // closed because there is nothing left to do at the board.
        bigDoor1Zoom->usable = false;
        popCamera();
        solveQuest("SolveRotation1");
    }
    // The stamp on the blocker is also what lets forwardToPuzzles pass events to the third board.
    if (!wasStamped(temple1p2Blocker) && state.rot2.isSolved()) {
        stampNow(temple1p2Blocker, 1, 0.5f);
        showActionCamera(camRightTemple1, 1.6f, 0, 0.5f);
        solveQuest("SolveRotation2");
    }
    if (!wasStamped(handleDoor1) && state.rot3.isSolved()) {
        stampNow(handleDoor1, 1, 0.5f);
        stampNow(handleDoor2, 1, 0.5f);
        showActionCamera(camActionItem, 1.6f, 0, 0.5f);
    }
    if (!wasStamped(ladderDoor1) && state.slide3.isSolved()) {
        stampNow(ladderDoor1, 1, 0.5f);
        stampNow(ladderDoor2, 1, 0.5f);
        // The stamp that tap asks for before it lets the player climb the ladders.
        stampNow(laddersRise, 1, 1);
        showActionCamera(camTemple2Action, 2, 0.2f, 0.5f);
        solveQuest("SolveSlide3");
    }
}

// The back button comes back once the flight up the ladders is over, and leads back down the same way.
void updateBackButton() {
    // True once seven seconds have gone by since climbLadders set the timer.
    if (!waitForTimer(state.dEnableBackButton, 7, true)) return;
    // The way back is set on whatever view is on top now, so the stack must not be empty.
    if (!cameraStack.empty()) {
        EscapeCamera& top = *cameraStack.back();
        top.viaBack = {camPlatforms2};
        top.distance = top.distanceOriginal = 0.02f;
    }
    if (InGameUI::backButton) InGameUI::backButton->object().setActive(true);
}

// A developer's shortcut past the doors of the first part.
void developerKey() {
    if (!Input::keyPressed(Input::Key{'O'})) return;
    // These stamps also guard results in updatePuzzleResults. After the shortcut, solving the
    // second disc board or the third slider no longer reports SolveRotation2 or SolveSlide3.
    for (const ElementRef opened :
         {temple1p2Blocker.get(), doorBig1.get(), cart.get(), ladderDoor1.get(), ladderDoor2.get(), laddersRise.get()})
        stampNow(opened);
    cart->usable = true;
}

void updateTempleGate() {
    if (wasStamped(gateTemple2) || lever1Gate1->commited <= 0.9f || lever2Gate1->commited <= 0.9f) return;
    stampNow(gateTemple2);
    solveQuest("OpenTempleGate");
}

void updateElevator() {
    const float dt = LevelTime::deltaTime;
    // Released, the lever eases back to its middle stop and the elevator stays where it is. Held
    // past 0.6 or below 0.4 it moves the elevator by 0.2 a second, five seconds for the whole way;
    // between the two the elevator stands.
    if (!leverElevator->focused) return moveTowardsHotspot(leverElevator, state.hotspot3[1], dt);
    if (leverElevator->current > 0.6f) stateOffset(elevator, 0.2f * dt, true);
    if (leverElevator->current < 0.4f) stateOffset(elevator, -0.2f * dt, true);
}

void update(ElementRef top) {
    // Runs once after a load, since block only raises the flag. It comes before the steps below so
    // that the cart hangs on the sunken platform again before driveCart can move it.
    if (std::exchange(state.justRestored, false)) restoreCartCarrier();
    updateCartQuest();
    lockCameraStack(top);
    updateLevers();
    updatePuzzleResults();
    updateBackButton();
    // Must come before driveCart: when the planks give way, the falling state set here makes
    // driveCart carry the cart down in the same frame, whatever its lever shows.
    updateBridge();
    driveCart(top);
    updateRisers();
    developerKey();
    updateTurntables();
    updateTempleGate();
    updateElevator();
    wayOut.update();
}

// Only the first unsolved puzzle of each kind hears the player; the last board waits behind its blocker.
void forwardToPuzzles(InteractionEventType type) {
    // A solved slider is passed over and the loop ends after the first unsolved one, so a drag
    // cannot move a piece on a later board.
    for (SlidePuzzle* slide : {&state.slide1, &state.slide2, &state.slide3}) {
        if (slide->isSolved()) continue;
        slide->process(type);
        break;
    }
    if (!state.rot1.isSolved()) {
        state.rot1.process(type);
    } else if (!state.rot2.isSolved()) {
        state.rot2.process(type);
    } else if (!state.rot3.isSolved() && wasStamped(temple1p2Blocker)) {
        state.rot3.process(type);
    }
}

}  // namespace

void moveFromCart(ElementRef zoomArea, ElementRef targetCamera, ElementRef viaCamera) {
    // Measured from the cart's view and not from the cart itself. At 90 or more the tap is ignored
    // without a sign.
    if (distance(zoomArea->gameObject->position(), camCart->gameObject->position()) >= 90) return;
    pushCamera(targetCamera, {.via = viaCamera ? Elements{viaCamera} : Elements{}});
}

void init() {
    // The scene's elements come first, as everything below works on them. The state is then
    // cleared before it is filled, so that nothing is left of an earlier visit to the level.
    objects.initLevel();
    initQuests(quests);
    state = {};
    state.hotspot3 = regularHotspots(2);
    state.hotspot6 = regularHotspots(6);
    initItems({{"Handle", item_handle, {0, 0, 0, 143.2f, 20.3f, -31.8f, 15}},
               {"Key", portalKeyPickup, {0, 0, 0, 35.8f, -111.7f, -97.8f, 14}}});

    setElementAxis(roPlatformStart, Vector3::forward, RepeatMode::Repeat);
    currentToHotspot(leverStartRotator2, {0.5f, 0});
    leverStartRotator2->commited = 0.5f;
    cart->usable = false;
    cartControl->dragPriority = true;
    // The lever starts in the middle, in both its current and its committed value: driveCart takes
    // anything below 0.4 as an order to go back, so a lever left at 0 would count as pulled.
    currentToHotspot(cartControl, {0.5f, 0});
    cartControl->commited = 0.5f;
    // On reaching one of these the cart halts if nobody holds its lever. Taking hold of the lever
    // again clears the halt.
    state.docks = {wp14, wp38, wp58};

    for (const SceneList& platforms : {roPlatformList, ro2PlatformList}) {
        for (const ElementRef platform : platforms) setElementAxis(platform, Vector3::forward, RepeatMode::Repeat);
    }
    for (const ElementRef lever : platforms2rotatorList) lever->dragPriority = true;
    goPortZoom->usable = true;
    stateSet(gatePortOut, 1, false);
    stateSet(doorBig2, 1, false);

    state.slide1 = buildSlide1();
    state.slide2 = buildSlide2();
    state.slide3 = buildSlide3();
    // Comes after the boards are built, because the pieces are found through them. The boards are
    // const here, but the elements they refer to can still be changed.
    for (const SlidePuzzle* slide : {&state.slide1, &state.slide2, &state.slide3}) {
        for (const SlidePuzzle::DragObject& piece : slide->objects)
            piece.dragElement->soundCustom = once(AudioLib::rockSlide_04_V3);
    }
    state.rot1 = buildRotation({{Normal, Normal}, {Normal, Normal}}, {{p1rot1, p1rot2}, {p1rot3, p1rot4}},
                               {{p1bTop1, p1bTop2}, {p1bLeft1, p1bRight1}, {p1bLeft2, p1bRight2}, {p1bBot1, p1bBot2}},
                               {{0.25f, 0.25f}, {0.75f, 0.75f}});
    state.rot2 =
        buildRotation({{Inverse, Normal}, {Normal, Inverse}}, {{p2rotLeft1, p2rotRight1}, {p2rotLeft2, p2rotRight2}},
                      {{p2bTop1, p2bTop2}, {p2bLeft1, p2bRight1}, {p2bLeft2, p2bRight2}, {p2bBot1, p2bBot2}},
                      {{0.75f, 0.25f}, {0.75f, 0.25f}});
    state.rot3 = buildRotation(
        {{Inverse, Normal}, {Normal, Inverse}, {Inverse, Normal}},
        {{p3rotLeft1, p3rotRight1}, {p3rotRight2, p3rotLeft2}, {p3rotLeft3, p3rotRight3}},
        {{p3bTop1, p3bTop2}, {p3bLeft1, p3bRight1}, {p3bLeft2, p3bRight2}, {p3bLeft3, p3bRight3}, {p3bBot1, p3bBot2}},
        {{0.5f, 0.25f}, {0.75f, 0.5f}, {0.5f, 0.25f}});

    // The last turntable starts half way round, while canMoveForward wants it at stop 0 before the
    // cart leaves waypoint 52. Its lever stays hidden until the handle is put in place in tap.
    platforms2rotator5->visible = false;
    ro2Platform5->current = ro2Platform5->commited = 0.5f;
    state.snowDrop = stoppedParticles("V3SnowDrop");
    // If the sign has no object or no mesh, the renderer stays empty, and secretHintSeen then
    // answers no.
    if (const ObjectRef hint = secretHint->gameObject) state.secretHintRenderer = hint->get<MeshRenderer>();

    for (const ElementRef priority : {rotatorPlatform1.get(), rotatorPlatform2.get(), goBackUpLever.get()})
        priority->dragPriority = true;
    for (const ElementRef look : {camMain.get(), camTopPlatformVia2.get(), camTemple1Inside.get(), camTemple2In.get()})
        look->cameraType = CameraType::LookX50;
    for (const ElementRef look : {camPlatforms2.get(), camFirstRotators.get(), camCartLook.get()})
        look->cameraType = CameraType::LookX100;
    camCart->cameraType = CameraType::LookX200;
    pushCamera(camMain);
    initSounds();
}

void processEvent(InteractionEventType type) {
    // Taken before anything handles the event, so the whole update works with the view that was on
    // top when the event came, even if updatePuzzleResults pops or pushes one on the way.
    const ElementRef top = topCamera();
    // The boards hear each type of event, and before the level does: a board solved by this event
    // is already solved when updatePuzzleResults looks at it.
    forwardToPuzzles(type);
    switch (type) {
        case Drag:
        case DragEnd: return drag(type);
        case Up: return tap();
        case Update: return update(top);
    }
}

// The same calls save and load, so their order is the layout of the save and must not change.
void block(Archive& archive) {
    archive(state.slide1, state.slide2, state.slide3, state.rot1, state.rot2, state.rot3);
    archive(state.cartInitialMoved);
    archive(state.currentCartWP, state.currentCartRoute);
    // The route is checked before it picks the chain whose length bounds the waypoint. A chain of
    // six, say, allows 0 to 5; a larger number would make driveCart read past the end of the list.
    archive.requireRange(static_cast<int>(state.currentCartRoute), 0, 2);
    archive.requireRange(state.currentCartWP, 0, routeWaypoints(state.currentCartRoute).size() - 1);
    archive(state.camInsideCartPastFrameRot, state.camInsideCartPastFramePos);
    archive(state.docks);
    archive(state.slowDownForDock, state.cameraRotateAnimationShown, state.dEnableBackButton, state.portalGateUsable);
    archive(state.cartFallingState);
    archive.requireRange(state.cartFallingState, 0, 2);
    archive(state.secretLookingAtHint, state.questCartSet, state.lastMove);
    archive.requireRange(state.lastMove, -1, 1);
    // The platform is not looked at here; the first update after the load does that and hangs the
    // cart on it if it was down.
    if (archive.loading()) state.justRestored = true;
}

}  // namespace vellaro::Level60
