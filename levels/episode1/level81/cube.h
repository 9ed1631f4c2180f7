// The ball on the cube: it rolls from marker to marker along the cube's paths, and at each junction the two buttons
// beside the cube decide where it goes. The right one sends it on, the other into a dead end, from which it rolls back
// to the junction and waits there. At a corner it first turns on the spot to face the marker it heads for.
#pragma once

#include "levels/common/level.h"

namespace vellaro::Level81 {

struct CubePuzzle {
    // Row 0 is the start marker twice; junction k ends even row 2k, whose dead end is row 2k + 1 and whose way on is
    // row 2k + 2. The last row ends at the goal.
    List<Elements> paths;
    // For each junction, which of the two buttons sends the ball on.
    List<int> btnSolution;
    int currentPath = 0;
    // The marker that the ball heads for, in its row.
    int currentPoint = 0;
    bool isMoving = false;
    bool isMovingBack = false;
    bool ballRotating = false;
    bool solved = false;

    void record(Archive& archive);
};

// The markers by number, for a table of rows written in numbers; -1 stands for `extra`.
CubePuzzle buildCube(const Elements& markers, std::initializer_list<std::initializer_list<int>> rows,
                     List<int> solution, ElementRef extra = {});

// Drives one puzzle: a tap presses a button that is up, and each frame moves the ball. True on the one frame on which
// the ball reaches its goal.
bool handleCubePuzzleEvo(InteractionEventType type, ElementRef ball, const Elements& buttons, CubePuzzle& puzzle,
                         const Elements& rotationPoints);

// A vertical drag tilts the puzzle's view about its own forward axis, round its crane, within these limits.
constexpr float MAX_UP_TILT = 80, MAX_DOWN_TILT = -20;
void doPuzzleCamera(float& tilt);

}  // namespace vellaro::Level81
