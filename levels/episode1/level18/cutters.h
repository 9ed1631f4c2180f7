// The beam boards. Each of the four ball lasers is aimed from the view that rides its ball, and each board carries a
// path of pass stones that its beam must touch one after another: a stone counts once the one before it has lit. A
// switch stone on the path opens lock stones, on its own board or on the one beside it. The beam on anything else
// that the level knows, other than the board's cutter plate, puts the whole board back, the locks that it opened
// included. The two small boards open the temple door and wake the second small laser, the two big ones uncover the
// front boards, and the front boards, which open each other's locks, the middle cover over the two eyes.
#pragma once

#include "levels/common/level.h"

namespace vellaro::Level18 {

using namespace LevelScript;

// What a board's switches open. A table of one row gives each switch its own entry of that row; a table of more
// rows gives switch j every entry of row j. An empty row opens nothing, and an absent entry nothing.
using LockTable = List<Elements>;

// Made anew at each start, since its lists are good for one play only.
struct CutterBoard {
    SceneElement laser;
    // The pass stones in the order in which the beam must touch them.
    Elements targets;
    // Empty for a board without switches.
    Elements switches;
    LockTable locks;
    // The plate behind the stones, on which the beam may rest or travel without harm.
    SceneElement cutter;
};

// One frame of one board, for the element that its beam hits (may be absent). True while the beam stands on the last
// stone and that stone has counted.
bool handleCutterPuzzleNeo(ElementRef laserHit, const Elements& targets, const Elements& triggers,
                           const LockTable& toTrigger, ElementRef cutterBoard);

// The boards' own state; the rest lives in the stones' elements.
struct BoardState {
    // Each front board has been completed at least once.
    bool didLeftLastCutter = false, didRightLastCutter = false;
    // Set with those two; kept for the save only.
    bool solvedEndLeft = false, solvedEndRight = false;
    // The level time at which the beams are to be traced anew after the eyes open the way, or -1.
    float dInvalidateLasers = LevelBase::idleTimer;
};
inline BoardState boards;

// At init: the balls' views, the lasers, the stones' highlights and the boards' sounds.
void setUpBoards();
// At the start of every frame: the six boards, the eyes and the beams' refresh.
void passBoards();

}  // namespace vellaro::Level18
