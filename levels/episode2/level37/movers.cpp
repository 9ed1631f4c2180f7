// The five mover puzzles: two rotators, a slider, the turning column and the secret lever on the portal door. Each has
// a row of stone movers, and a pattern of them that must stand up together, all others down, while the control is held.
#include "levels/episode2/level37/script.h"
#include "platform/core/log.h"

namespace vellaro::Level37 {
namespace {

// A mover stands up above this, and is down below 1 minus it.
constexpr float moverUp = 0.95f, moverDown = 0.05f;
// How near its mark the control's value must come to raise a mover.
constexpr float markReach = 0.02f;
// Movers rise, and sink, at two units a second.
constexpr float moverRise = 2, moverSink = -2;

// Each list of marks is built anew at each start, from these.
const List<float> marks1{0.25f, 0.42f, 0.59f, 0.75f, 0.91f, 0.09f};
const List<float> marks3{0.24f, 0.34f, 0.43f, 0.51f, 0.59f, 0.68f, 0.79f};
const List<float> marks4{0.66f, 0.58f, 0.5f, 0.41f, 0.33f, 0.25f, 0.16f, 0.08f, 1.0f, 0.91f, 0.83f, 0.75f};
const List<float> marks5{0, 0.25f, 0.5f, 0.75f, 1};

// One puzzle: its control, its movers with their marks, the movers that must stand up (the rest down), and what
// solving it does.
struct MoverPuzzle {
    // What the finger holds, and whose value the marks are of.
    SceneElement held, control;
    const SceneList& movers;
    List<float> State::*marks;
    List<bool> pattern;
    // The test runs until this is stamped; the first puzzle has none and is tested in every frame.
    SceneElement closedBy;
    void (*solved)();
};

void openBranchDoor() {
    stampNow(branchDoorOpener, 1);
    item_ladderPiecePickup1->usable = true;
    puzzle1Rotator->usable = false;
}

void openFirstFloorDoor() {
    showActionCamera(camFirstFloorPuzzleAction, 1.5f, 0, 0.5f);
    stampNow(doorFirstFloor, 1, 0.5f);
    camFirstFloorWalkUpstairsZoom->visible = true;
    puzzle2Rotator->usable = false;
    solveQuest("SolveSecondRotator");
}

void openSecondFloorDoor() {
    showActionCamera(camSecondFloorAction, 1.5f, 0, 0.5f);
    stampNow(doorSecondFloor, 1, 0.5f);
    secondFloorDoorGoUpZoom->visible = true;
    puzzle3Interactable->usable = false;
    solveQuest("SolveSlider");
}

void freePortalKey() {
    stampNow(puzzle4Interactable, 1);
    item_PortalKey->usable = true;
    setUsable({empP4Int, puzzle4Interactable}, false);
    stampNow(item_PortalKey, 1);
}

void uncoverThirdNote() {
    doorLever->usable = false;
    stampNow(note3Liana, 1);
    showActionCamera(camPuzzleSecondFloor, 1.5f, 0, 0.5f);
    note3->usable = true;
}

const MoverPuzzle puzzles[] = {
    {puzzle1Rotator,
     puzzle1Rotator,
     puzzle1MoverList,
     &State::puzzle1MoverPos,
     {true, true, true, true, true, true},
     {},
     openBranchDoor},
    {puzzle2Rotator,
     puzzle2Rotator,
     puzzle2MoverList,
     &State::puzzle2MoverPos,
     {true, false, false, false, true, true},
     doorFirstFloor,
     openFirstFloorDoor},
    {puzzle3Interactable,
     puzzle3Interactable,
     puzzle3MoverList,
     &State::puzzle3MoverPos,
     {false, false, false, true, true, true, false},
     doorSecondFloor,
     openSecondFloorDoor},
    {puzzle4Interactable,
     empP4Int,
     puzzle4MoverList,
     &State::puzzle4MoverPos,
     {true, true, false, false, false, true, true, true, true, true, true, true},
     puzzle4Interactable,
     freePortalKey},
    {doorLever, doorLever, puzzle5MoverList, &State::puzzle5MoverPos, puzzle5Correct, note3Liana, uncoverThirdNote},
};

bool testRuns(const MoverPuzzle& puzzle) { return !puzzle.closedBy || !wasStamped(puzzle.closedBy); }

void updatePuzzle(const MoverPuzzle& puzzle) {
    if (testRuns(puzzle) && movingPuzzleSolved(puzzle.movers, puzzle.pattern)) {
        puzzle.solved();
        return;
    }
    if (puzzle.held->focused) {
        activatePuzzle(puzzle.control, puzzle.movers, state.*puzzle.marks);
    } else {
        resetPuzzle(puzzle.movers, moverSink);
    }
}

}  // namespace

void initMoverPuzzles() {
    state.puzzle1MoverPos = marks1;
    state.puzzle2MoverPos = marks1;
    state.puzzle3MoverPos = marks3;
    state.puzzle4MoverPos = marks4;
    state.puzzle5MoverPos = marks5;
    for (const ElementRef rotator : {puzzle1Rotator, puzzle2Rotator}) {
        setElementAxis(rotator, Vector3::zero, RepeatMode::Repeat);
    }
    stateSet(puzzle2Rotator, 0.625f, true);
    setElementAxis(empP4Int, Vector3::zero, RepeatMode::Repeat);
    empP4Int->dragPriority = true;
    stateSet(empP4Int, 0, true);
}

void activatePuzzle(ElementRef rotator, const Elements& movers, const List<float>& correct) {
    if (movers.size() != correct.size()) {
        Log::error("function actiatePuzzle has wrong parameters!");
        return;
    }
    for (int i = 0; i < movers.size(); ++i) {
        if (correct[i] - markReach < rotator->current && rotator->current < correct[i] + markReach) {
            stampNow(movers[i], moverRise);
        }
    }
}

void resetPuzzle(const Elements& movers, float value) {
    for (const ElementRef mover : movers) stampNow(mover, value);
}

bool movingPuzzleSolved(const Elements& puzzleMovers, const List<bool>& correctIndices) {
    for (int i = 0; i < static_cast<int>(correctIndices.size()); ++i) {
        const float height = puzzleMovers[i]->current;
        if (correctIndices[i] ? !(height > moverUp) : !(height < moverDown)) return false;
    }
    return true;
}

void dragMoverControls(InteractionEventType type) {
    const bool commit = type == DragEnd;
    for (const ElementRef rotator : {puzzle1Rotator, puzzle2Rotator}) {
        if (rotator->focused) dragRotate(type, rotator, true, -1, 5);
    }
    // The slider stands where the finger has carried it, a quarter of its travel for each unit across.
    if (puzzle3Interactable->focused) stateOffset(puzzle3Interactable, difference.x * -0.25f, commit);
    // The column turns the faster the farther the finger has gone from where it pressed.
    if (puzzle4Interactable->usable && puzzle4Interactable->focused) {
        stateOffset(empP4Int, difference.x * -0.17f * LevelTime::deltaTime, true);
    }
}

void dragDoorLever(InteractionEventType type) {
    if (!wasStamped(doorPortal) || wasStamped(note3Liana) || !doorLever->focused) return;
    stateOffset(doorLever, difference.x * -0.5f, type == DragEnd);
    if (type == DragEnd) Log::info("{}", doorLever->current);
}

void updateMoverPuzzles() {
    for (const MoverPuzzle& puzzle : puzzles) {
        // The lever works only on the opened portal door.
        if (puzzle.held == doorLever && !wasStamped(doorPortal)) continue;
        updatePuzzle(puzzle);
    }
}

}  // namespace vellaro::Level37
