// The five sliding mazes of the temple: three on its gates, one around the column before the portal, and the one on
// the portal's key.
#pragma once

#include "puzzles/maze_puzzle.h"

namespace vellaro::Level55 {

struct Mazes {
    MazePuzzle mazePuzzle1, mazePuzzle2, mazePuzzle3, mazePuzzle5, mazePuzzle6;

    // Over the scene's boards, with every shape on its first cell.
    static Mazes build();

    // The key's maze sleeps until the key is in its socket.
    void process(InteractionEventType type, bool keyPlaced);
    // In the order of the save.
    void record(Archive& archive) { archive(mazePuzzle1, mazePuzzle2, mazePuzzle3, mazePuzzle5, mazePuzzle6); }
};

}  // namespace vellaro::Level55
