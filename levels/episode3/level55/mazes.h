// The five sliding mazes of the temple: three on its gates, one around the column before the portal, and the one on
// the portal's key.
#pragma once

#include "puzzles/maze_puzzle.h"

namespace vellaro::Level55 {

struct Mazes {
    MazePuzzle gate1, gate2, gate3, column, key;

    // Over the scene's boards, with every shape on its first cell.
    static Mazes build();

    // The key's maze sleeps until the key is in its socket.
    void process(InteractionEventType type, bool keyPlaced);
    // In the order of the save.
    void record(Archive& archive) { archive(gate1, gate2, gate3, column, key); }
};

}  // namespace vellaro::Level55
