// Level 51's state, which its tests read as well.
#pragma once

#include <array>

#include "levels/episode3/level51/waterfall.h"
#include "puzzles/grid_input_puzzle.h"
#include "puzzles/rotating_swap_puzzle.h"

namespace vellaro::Level51 {

inline constexpr int boardCount = 3, keypadCount = 4, waterfallCount = 6;

struct State {
    bool startCamWasTriggered = false;
    RotatingSwapPuzzle rotatingSwap1, rotatingSwap2, rotatingSwap3;
    // The two large keypads, then the two small ones.
    GridInputPuzzle gridInputPuzzle1, gridInputPuzzle2, gridInputPuzzle3, gridInputPuzzle4;
    Waterfall waterfallL1, waterfallL2, waterfallL3, waterfallR1, waterfallR2, waterfallR3;
    // Where the water before the portal is rising to: 0, 0.5 or 1.
    float portalWaterHeight = 0;
    // Seconds that a laser has dwelt on each target: L1, L2, L3 and the note's ice, R1, R2, R3.
    Array<float, 6> laserTimeOnWaterfall{};
    bool L3ActionCameraFreezeShown = false, R3ActionCameraFreezeShown = false;
    // No save knows of these.
    Hotspots hotspot3;
    bool justRestored = false;

    // In the order of the block.
    std::array<RotatingSwapPuzzle*, boardCount> boards() { return {&rotatingSwap1, &rotatingSwap2, &rotatingSwap3}; }
    std::array<GridInputPuzzle*, keypadCount> keypads() {
        return {&gridInputPuzzle1, &gridInputPuzzle2, &gridInputPuzzle3, &gridInputPuzzle4};
    }
    std::array<Waterfall*, waterfallCount> waterfalls() {
        return {&waterfallL1, &waterfallL2, &waterfallL3, &waterfallR1, &waterfallR2, &waterfallR3};
    }
};
inline State state;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

}  // namespace vellaro::Level51
