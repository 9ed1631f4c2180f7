// The waterfalls. On each of three ledges a maze parts the fall, a door of lines opens behind it, and a lift goes on
// up. The last lift carries a fourth maze beneath it, with the portal key: only a lever can raise it with nobody
// aboard.
#include <algorithm>

#include "levels/episode4/level131/elevator.h"
#include "levels/episode4/level131/line_puzzle.h"
#include "levels/episode4/level131/objects.h"
#include "levels/episode4/level131/plate_maze.h"
#include "levels/episode4/level131/ways.h"

namespace vellaro::Level131 {
namespace {

using namespace LevelBase131;
using Ride = Elevator::Event;

enum Items { Handle, PortalKey };

// solveQuest is given these names as text, so a name changed here must also change in falls, in
// lineDoors or at its call.
const Quests quests{"SolvePuzzleA",  "SolvePuzzleB", "SolvePuzzleBElevator",
                    "SolvePuzzleC",  "SolvePuzzleD", "SolvePuzzleDElevator",
                    "SolvePuzzleE",  "SolvePuzzleF", "SolvePuzzleFElevator",
                    "GetHandle",     "PlaceHandle",  "SolvePuzzleG-GetPortalKey",
                    "PlacePortalKey"};

const LevelPortal wayOut{portal, portalEnergy, portalKeyTarget, portalKeyPlaced, camThroughPortal};

// From a ledge to its lift: the door, the room, the lift.
constexpr int viewsToLift = 3;
constexpr int deepestCameraStack = 32;

// Shared by all mazes and lifts, so just one pair of tiles can be on the move at a time.
SquareSwap squareSwap;

// Six corners on three rows. With no turning cell, only their places matter: the way runs through
// cells 4, 5, 3, 2, 0 and 1, which need plates with 0, 2, 1, 3, 0 and 2 turns. It comes in below
// column 0 and leaves above column 1.
PlateMaze mazeA{{
    .plates = AplateList,
    .columns = 2,
    .channels = {{0, 1}},
    .turningCells = {},
    .pieces = {0, 0, 0, 0, 0, 0},
    .startCells = {4, 3, 5, 1, 0, 2},
    .startTurns = {0, 2, 3, 1, 0, 2},
    .angles =
        [](int, float turned) {
            return Vector3{0, -turned, -90};
        },
}};
// The blocker, plate 7, starts on the one turning cell. It cannot be picked itself, but a picked
// plate can change places with it, and is turned on landing there.
PlateMaze mazeC{{
    .plates = CplateList,
    .columns = 2,
    .channels = {{0, 1}},
    .turningCells = {7},
    .pieces = {0, 0, 0, 0, 0, 0, 1, -1},
    .startCells = {4, 3, 5, 1, 6, 2, 0, 7},
    .startTurns = {0, 1, 2, 3, 3, 2, 1, 0},
    .angles =
        [](int, float turned) {
            return Vector3{0, 180 - turned, 0};
        },
}};
// Four rows of three. The turning cells are the left one of the second row and the right one of
// the third.
PlateMaze mazeE{{
    .plates = EplateList,
    .columns = 3,
    .channels = {{0, 2}},
    .turningCells = {3, 8},
    .pieces = {0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0},
    .startCells = {10, 3, 7, 1, 6, 11, 0, 5, 8, 9, 4, 2},
    .startTurns = {0, 1, 2, 3, 3, 2, 1, 0, 0, 1, 2, 3},
    .angles =
        [](int piece, float turned) {
            // An unturned straight stands at 90 degrees where an unturned corner stands at 0; both
            // then turn the same way.
            return Vector3{0, piece == PlateMaze::Straight ? 90 - turned : -turned, -90};
        },
}};
// Six rows of four, with the turning cells at both ends of the bottom row. Both channels must lead
// through at once, one from column 1 to 0 and one from 2 to 3.
PlateMaze mazeG{{
    .plates = GplateList,
    .columns = 4,
    .channels = {{1, 0}, {2, 3}},
    .turningCells = {20, 23},
    .pieces = {1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0},
    .startCells = {10, 20, 14, 23, 21, 11, 18, 5, 8, 9, 4, 2, 12, 13, 7, 15, 16, 17, 0, 19, 3, 6, 22, 1},
    .startTurns = {3, 0, 1, 2, 0, 0, 1, 1, 3, 2, 1, 0, 0, 1, 1, 0, 3, 1, 3, 2, 1, 2, 1, 2},
    .angles =
        [](int, float turned) {
            return Vector3{turned - 90, 180, 0};
        },
}};
constexpr Array mazes{&mazeA, &mazeC, &mazeE, &mazeG};

// What a solved maze sets in motion. mazeG has no entry, as it raises a frame instead of parting a
// fall; updateMazes deals with it separately.
struct Fall {
    const PlateMaze& maze;
    SceneElement separator, leftHalf, rightHalf, cinematic, wayIn;
    const char* quest;
};
const Fall falls[] = {
    {mazeA, WaterSeparator0, WaterfallAnimatedDoor0, WaterfallAnimatedDoor1, camAcinematic, zoomBdoor, "SolvePuzzleA"},
    {mazeC, WaterSeparator2, WaterfallAnimatedDoor2, WaterfallAnimatedDoor3, camCcinematic, zoomDdoor, "SolvePuzzleC"},
    {mazeE, WaterSeparator4, WaterfallAnimatedDoor4, WaterfallAnimatedDoor5, camEcinematic, zoomFdoor, "SolvePuzzleE"},
};

struct LineDoor {
    LinePuzzle puzzle;
    SceneElement door, wayIn;
    const char* quest;
};
// In each puzzle every button lies on exactly one route, so a press can belong to no other. The 12
// buttons of D, for instance, are split into routes of 7, 3 and 2.
LineDoor lineDoors[] = {
    {LinePuzzle(
         {BbuttonList, BlineList, {{1, 2}, {0, 3}, {2, 4}, {3, 5}, {4, 7}, {5, 6}}, {{0, 3, 5, 6}, {1, 2, 4, 7}}}),
     B, zoomBroom, "SolvePuzzleB"},
    {LinePuzzle({DbuttonList, DlineList, LinePuzzle::gridLinks(4, 3), {{2, 1, 0, 3, 6, 7, 8}, {9, 10, 11}, {4, 5}}}), D,
     zoomDroom, "SolvePuzzleD"},
    {LinePuzzle({FbuttonList,
                 FlineList,
                 LinePuzzle::gridLinks(5, 4),
                 {{4, 0, 1, 2, 3}, {12, 13, 14, 10}, {8, 9, 5, 6, 7, 11, 15, 19, 18, 17, 16}}}),
     F, zoomFlever, "SolvePuzzleF"},
};

// Each lift has its car, its tiles, the symbols by tile and the code by cell. Here cells 1, 4 and
// 7 want 0, 4 and 4: tile 5 must go to cell 1, and any two of tiles 0, 2 and 6 fill the others.
Elevator liftB{elevator0, {BelevatorButtonList}, {4, 5, 4, 5, 2, 0, 4, 2, 3}, {-1, 0, -1, -1, 4, -1, -1, 4, -1}};
Elevator liftD{elevator1, {DelevatorButtonList}, {0, 1, 4, 3, 5, 2, 5, 4, 4}, {-1, 0, -1, -1, 1, -1, -1, 3, -1}};
Elevator liftF{elevator2, {FelevatorButtonList}, {4, 2, 4, 0, 5, 0, 2, 1, 5}, {-1, 0, -1, -1, 4, -1, -1, 0, -1}};
constexpr Array lifts{&liftB, &liftD, &liftF};
// A second arrangement for the tiles of liftD, which opens the hatch to the third note. It wants 5
// in cell 1 where the lift's own code wants 0, so the two can never be shown together. Cell 4 is
// free, and the one symbol left over for it is a 4.
constexpr Elevator::Symbols noteValuesCorrect{2, 5, 3, 4, -1, 4, 1, 5, 0};

void initSounds() {
    constexpr Reach far{50, 1000};
    leverHandlePlaced->soundSlide = looping(AudioLib::rockSlide_07_V3, 0.3f);
    note2rockDebris->soundActivate = once(AudioLib::rockHit, 1, far);
    for (const auto& stone : {B, D, F, Gframe, note2rockHandle})
        stone->soundSlide = looping(AudioLib::stoneSlide, 1, far);
    NoteHatch->soundSlide = looping(AudioLib::stoneSlide, 0.3f, far);
    const Sound rush = looping(AudioLib::waterfallLoop, 0.05f, {50, 150});
    for (const ElementRef separator : WaterSeparatorList) separator->soundLoop = rush;
    C->soundLoop = rush;
    initWalks(walks);
}

void drag(InteractionEventType type) {
    // The lever stays hidden until the handle has been put in place, and cannot be dragged before
    // that.
    if (leverHandlePlaced->focused && leverHandlePlaced->visible) dragBy(type, leverHandlePlaced, difference.x * -0.6f);
    // Dragging ends at 0.9, but updateRock already takes over beyond 0.5.
    if (note2rockHandle->focused && note2rockHandle->current < 0.9f)
        dragBy(type, note2rockHandle, difference.y * -0.6f);
}

void tapItems() {
    if (portalKeyPickUp->focused) {
        takeItem(PortalKey);
        solveQuest("SolvePuzzleG-GetPortalKey");
    }
    if (handlePickupCol->focused) {
        takeItem(Handle);
        solveQuest("GetHandle");
        handlePickupCol->usable = false;
    }
    if (wayOut.placeKey(PortalKey)) solveQuest("PlacePortalKey");
    if (ItemPlace{handleFw, leverHandlePlaced, Handle}.put()) solveQuest("PlaceHandle");
}

void tap() {
    followZooms(zooms);
    tapItems();
    for (PlateMaze* maze : mazes) maze->tap(squareSwap);
    for (Elevator* lift : lifts) lift->tap(squareSwap);
    for (LineDoor& gate : lineDoors) {
        // The puzzle is asked first, so that its buttons respond to each tap even when the door
        // has nothing more to do.
        if (!gate.puzzle.tap() || !stampNow(gate.door, 1, 0.5f)) continue;
        gate.wayIn->usable = true;
        solveQuest(gate.quest);
    }
    if (note2rockDebris->focused) {
        stampNow(note2rockDebris, 2);
        note2rockDebris->usable = false;
        note2->usable = true;
    }
}

void swerve(ElementRef tile, float by) {
    tile->gameObject->setPosition(tile->gameObject->position() + Vector3{by, 0, by});
}

void updateSwap() {
    if (!squareSwap.running()) return squareSwap.pick.dropWhenAway();
    if (!squareSwap.advance()) {
        // The partner is moved only half as far, which keeps the two tiles apart as they pass.
        swerve(squareSwap.pick.piece, squareSwap.lift());
        swerve(squareSwap.partner, 0.5f * squareSwap.lift());
        return;
    }
    // Must come before finish(), while the swap still names its two tiles. Each maze ignores tiles
    // that are not its own, so those of a lift pass through unchanged. A plate with 3 turns that
    // lands on a turning cell goes back to 0.
    for (PlateMaze* maze : mazes) {
        maze->land(squareSwap.pick.piece);
        maze->land(squareSwap.partner);
    }
    squareSwap.finish();
}

void part(const Fall& fall) {
    showActionCamera(fall.cinematic, 1.5f, 0.5f, 0.5f);
    for (const auto& moving : {fall.separator, fall.leftHalf, fall.rightHalf}) stampNow(moving, 1, 1);
    fall.wayIn->usable = true;
    solveQuest(fall.quest);
}

void updateMazes() {
    // Runs during a swap as well, so that a plate's rotation is not held up by another pair on the
    // move.
    for (const PlateMaze* maze : mazes) maze->turnPlates();
    if (squareSwap.running()) return;
    for (const Fall& fall : falls) {
        // part() stamps the separator, so a fall parts once and stays open even if its plates are
        // moved afterwards. Testing this first also saves walking the channels of a finished maze.
        if (!wasStamped(fall.separator) && fall.maze.solved()) part(fall);
    }
    if (mazeG.solved() && stampNow(Gframe, 1, 0.5f)) portalKeyPickUp->usable = true;
}

// There is no walking back from a ledge: the only way down is to spoil the code.
void stepOutOnto(ElementRef ledge) {
    pushCamera(ledge);
    limitCameraStackFromHere();
}

void updateLiftB() {
    switch (liftB.update()) {
        // This lift starts from the lowest level, so sinking lifts the limit that stepOutOnto set,
        // and the player may go all the way back again.
        case Ride::Sinks: pushCamera(camBlift, {.removeLoops = true}); return unlockCameraStackLimit();
        case Ride::Rises: return solveQuest("SolvePuzzleBElevator");
        case Ride::Arrives: return stepOutOnto(camPlateau01);
        case Ride::None: return;
    }
}

void updateLiftD() {
    switch (liftD.update()) {
        // The lift comes down to the first ledge, not to the ground. The limit leaves the views
        // between that ledge and the lift open, but nothing before them.
        case Ride::Sinks: pushCamera(camDlift, {.removeLoops = true}); return limitCameraStackFromHere(viewsToLift);
        case Ride::Rises: return solveQuest("SolvePuzzleDElevator");
        case Ride::Arrives: return stepOutOnto(camPlateau02);
        case Ride::None: return;
    }
}

void updateLiftF() {
    switch (liftF.update()) {
        // The portal can be approached only after a ride up that the tiles have called for;
        // raising the lift by lever leaves this view closed.
        case Ride::Sinks: zoomPortal->usable = false; return limitCameraStackFromHere(viewsToLift);
        case Ride::Rises: zoomPortal->usable = true; return solveQuest("SolvePuzzleFElevator");
        case Ride::Arrives: return limitCameraStackFromHere();
        case Ride::None: return;
    }
}

void updateLifts() {
    // The tiles are judged only at rest, so a code cannot start a ride while two of them are still
    // changing places.
    if (squareSwap.running()) return;
    updateLiftB();
    updateLiftD();
    // The lever can raise this lift without its code. Were it judged from elsewhere, update()
    // would find it up with the wrong tiles and send it straight down again.
    if (isAt(camFlift)) updateLiftF();
}

// The lift and the maze beneath it are never open together: when the lift is up the maze can be
// reached, and when it is down the lift can be entered.
void sendEmptyLift(bool up) {
    stampNow(elevator2, up ? 1 : -1);
    zoomFlift->usable = !up;
    zoomG->usable = up;
    showActionCamera(camFlever, 1, 0, 0.5f);
}

void updateLever() {
    if (leverHandlePlaced->focused) return;
    snapToHotspot(leverHandlePlaced, hotspots1, 0.5f);
    if (!isAt(camFlever)) return;
    // During a ride the lift is neither up nor down, so a lever moved meanwhile takes effect once
    // the lift has come to rest. At 0.8 a waiting lift is sent up, at 0.2 a raised one is sent
    // down.
    if (leverHandlePlaced->current > 0.5f && liftF.isDown()) sendEmptyLift(true);
    if (leverHandlePlaced->current < 0.5f && liftF.isUp()) sendEmptyLift(false);
}

void updateRock() {
    snapWhenReleased(note2rockHandle, hotspots1, 0.5f);
    // Clearing usable below makes this happen once. The chain then goes on by taps: the debris
    // becomes usable, and tapping it frees the second note.
    if (note2rockHandle->current <= 0.5f || !note2rockHandle->usable) return;
    stampNow(note2rockHandle);
    note2rockHandle->usable = false;
    note2rockDebris->usable = true;
}

// The swap goes first, so that a pair which has just landed is judged by the mazes and lifts in
// the same update.
void update() {
    wayOut.update();
    updateSwap();
    updateMazes();
    updateLifts();
    updateLever();
    updateRock();
    if (liftD.shows(noteValuesCorrect) && stampNow(NoteHatch)) note3->usable = true;
}

// With no tile picked there is nothing to check, and with no partner yet the picked tile alone
// decides. Otherwise one board must own both, since a swap exchanges places within a single board.
bool swapIsSound() {
    const auto holdsSwap = [](const auto* puzzle) {
        return puzzle->board.owns(squareSwap.pick.piece) &&
               (!squareSwap.partner || puzzle->board.owns(squareSwap.partner));
    };
    return !squareSwap.pick.piece || std::ranges::any_of(mazes, holdsSwap) || std::ranges::any_of(lifts, holdsSwap);
}

}  // namespace

void init() {
    objects.initLevel();
    initQuests(quests);
    camDdoor->cameraType = CameraType::LookX50;
    camPlateau01->cameraType = CameraType::LookX200;
    camPlateau02->cameraType = CameraType::LookX150;
    pushCamera(camMain);
    // The list has the same order as Items, Handle at 0 and PortalKey at 1.
    initItems({
        {"Handle", leverHandlePickup, {-0.2f, -0.46f, 0, 244, -90, -37, 12.5f}},
        {"PortalKey", portalKeyPickUp, {0, 0, 0, -29, 41, -71, 8}},
    });
    wayOut.init();
    initSounds();

    leverHandlePlaced->visible = false;
    // These views open as the level is solved: the doors when falls part, the rooms and the lever
    // when line puzzles are drawn, the last two through liftF.
    setUsable({zoomBdoor, zoomBroom, zoomDdoor, zoomDroom, zoomFdoor, zoomFlever, zoomG, zoomPortal}, false);
    setUsable({portalKeyPickUp, note2, note3, note2rockDebris}, false);
    note2rockHandle->dragPriority = true;

    // Drops any tile still picked or moving from an earlier run before the boards are set up anew.
    squareSwap = {};
    for (PlateMaze* maze : mazes) maze->init();
    for (Elevator* lift : lifts) lift->init();
    for (LineDoor& gate : lineDoors) gate.puzzle.init();
}

void processEvent(InteractionEventType type) { route(type, drag, tap, update); }

void block(Archive& archive) {
    squareSwap.block(archive);
    archive.require(swapIsSound(), "the swapping tiles are not of one board");
    for (PlateMaze* maze : mazes) maze->block(archive);
    // Each cell must hold exactly one tile; a repeated cell would leave another empty.
    for (Elevator* lift : lifts) archive.permutation(lift->board.cells);
    // Kept so that a game saved during a ride up still gets its arrival. The flags follow the
    // cells of all three lifts, and joining the two loops would change the order of the saved
    // data.
    for (Elevator* lift : lifts) archive(lift->awaited);
    for (LineDoor& gate : lineDoors) gate.puzzle.block(archive);
    archive.range(cameraStackLockIndex, 0, deepestCameraStack);
}

}  // namespace vellaro::Level131
