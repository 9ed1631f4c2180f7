// Level 58's state, shared by its script and the builders of its boards and panels.
#pragma once

#include "levels/episode3/level58/objects.h"
#include "puzzles/drag_move_puzzle.h"
#include "puzzles/laser_reflection_puzzle.h"

namespace vellaro::Level58 {

struct State {
    // The mirror boards: the first door's, the two of the first temple, the two of the court beyond the laser door and
    // the four of the turning column.
    LaserReflectionPuzzle laserPuzzle1, laserPuzzle2, laserPuzzle3, laserPuzzle4, laserPuzzle5, laserPuzzle6,
        laserPuzzle7, laserPuzzle8, laserPuzzle9;
    // The slider panels of the second temple: its door's, and the two inside.
    DragMovePuzzle dragPuzzle1, dragPuzzle2, dragPuzzle3;
    // Kept in the save for its layout; nothing reads them.
    bool cameraRotateAnimationShown = false;
    float dEnableBackButton = 0;
    // Level times at which a wait began, or -1.
    float dStampDoor1 = -1, dLastBridge = -1, dRemoveSlipCamera = -1;
    // Seconds the right beam has lain on the frozen stairs in all, and both beams on the tree without a break.
    float iceStairsHitAmount = 0, secretTreeHitAmount = 0;
    // The two steps by which the column beams start dark whatever the scene shows.
    bool lasersTurnedOnAtStart = false, lasersWereOnForOneFrame = false;
    bool portalGateUsable = false;
    // Whether the quest of that board has been solved, since the board itself may be undone.
    bool questSolvedLaser4 = false, questSolvedLaser6 = false, questSolvedLaser7 = false, questSolvedLaser8 = false;
};
inline State state;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// The boards and panels, built over the scene before anything has moved.
void initLaserPuzzles();
void initDragPuzzles();

}  // namespace vellaro::Level58
