// Level 57's state, which its tests read as well.
#pragma once

#include <array>

#include "levels/episode3/level57/lenses.h"
#include "puzzles/button_adjacency_puzzle.h"

namespace vellaro::Level57 {

inline constexpr int boardCount = 4;
// The rope's swings: how many touches of the telescope's ends open the secret, and how long a series may take.
inline constexpr int swingsToOpen = 10;
inline constexpr float swingSeriesTime = 2;

struct State {
    // Which picture each lens shows: lens 1 one of the first two, lens 2 one of the last two.
    int lastFrameLens1Texture = 0;
    int lastFrameLens2Texture = 2;
    // The board at the entrance, then the middle, left and right boards of the observatory.
    ButtonAdjacencyPuzzle adjacencyPuzzle1, adjacencyPuzzleObs1, adjacencyPuzzleObs2, adjacencyPuzzleObs3;
    // The rope is tied at the secret place.
    bool setSecretRope = false;
    // The ends of the second telescope touched in a row, the end that counts next, and the time left to the series.
    int numOfRopeSwitches = 0;
    int nextExpectedValueForSwitch = 0;
    float timeUntilSwitchReset = 0;

    // No save knows of these.
    Handle<LensViews> lenses;
    Handle<MeshRenderer> tele1LensRenderer, tele2LensRenderer;
    Hotspots hotspot2, hotspot6;

    // In the order of the block.
    std::array<ButtonAdjacencyPuzzle*, boardCount> boards() {
        return {&adjacencyPuzzle1, &adjacencyPuzzleObs1, &adjacencyPuzzleObs2, &adjacencyPuzzleObs3};
    }
};
inline State state;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

}  // namespace vellaro::Level57
