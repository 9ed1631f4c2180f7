// Level 52's state, shared by its script and the builders of its puzzles.
#pragma once

#include "levels/episode3/level52/drop_puzzle.h"
#include "levels/episode3/level52/objects.h"
#include "levels/episode3/level52/stone_puzzles.h"

namespace vellaro::Level52 {

struct State {
    // The two rows of pillars at the front gate, left and right.
    PillarsPuzzle pillarsPuzzle1, pillarsPuzzle2;
    // The boards of falling pieces: the first temple's two, the side temple's, the walkway's and the inner temple's.
    DropPuzzle dropPuzzle1, dropPuzzle2, dropPuzzle3, dropPuzzle4, dropPuzzle5;
    // The boxes of risers on the inner temple's upper floor.
    BoxPuzzle boxPuzzle1, boxPuzzle2;
    // Rings of the bell so far, 0 to 3.
    int bellClickCount = 0;
    // The four columns agree; they turn no more.
    bool columnSolved = false;
    // Full openings of the secret door so far, 0 to 4.
    int solvedSecretCount = 0;
    // Whether each pillars row has closed its quest.
    bool finishedPillarsPuzzle1 = false, finishedPillarsPuzzle2 = false;
    // Whether the laser lever has opened the middle gate once.
    bool openedLaserDoors = false;
};
inline State state;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// The nine puzzles and the columns, built over the scene as `init` needs them.
void buildPuzzles();

}  // namespace vellaro::Level52
