// Level 46's state: the three fields of buttons and the four boards of pointers.
#pragma once

#include "levels/common/navigation.h"
#include "levels/episode3/level46/objects.h"
#include "puzzles/aim_puzzle.h"
#include "puzzles/mine_puzzle.h"

namespace vellaro::Level46 {

struct State {
    // The fields of buttons: on the bridge between the towers, and the two in the left house.
    MinePuzzle minePuzzle1, minePuzzle2, minePuzzle3;
    // The boards of pointers: in the two side rooms, and the two in the right house.
    AimPuzzle aimPuzzle1, aimPuzzle2, aimPuzzle3, aimPuzzle4;
    // The way back while the lift rides. No save knows of it.
    BackLock liftLock;
};
inline State state;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

}  // namespace vellaro::Level46
