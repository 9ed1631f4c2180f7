// Level 56's state, which its tests read as well.
#pragma once

#include <array>

#include "puzzles/adjacent_cubes_puzzle.h"

namespace vellaro::Level56 {

inline constexpr int boardCount = 4;

struct State {
    AdjacentCubesPuzzle cubesPuzzle1, cubesPuzzle2, cubesPuzzle3, cubesPuzzle4;
    // The boat's rowing, in lengths of its way per second (squared, for the acceleration).
    float acceleration = 0, velocity = 0, step = 0, speedMax = 0.065f;
    // The four markers by the wheel are going back down.
    bool resetWheelHints = false;
    // How many turns of the secret order have been made, 0 to 4.
    int secretWheelCount = 0;
    // No save knows of these: the rests of the wheel and of its markers.
    Hotspots hotspots2;

    // In the order of the block.
    std::array<AdjacentCubesPuzzle*, boardCount> boards() {
        return {&cubesPuzzle1, &cubesPuzzle2, &cubesPuzzle3, &cubesPuzzle4};
    }
};
inline State state;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

}  // namespace vellaro::Level56
