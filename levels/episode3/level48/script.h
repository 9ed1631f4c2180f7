// Level 48's state, shared by its script and the builders of its panels.
#pragma once

#include "levels/common/navigation.h"
#include "levels/episode3/level48/objects.h"
#include "puzzles/shapes_puzzle.h"
#include "puzzles/tetris_puzzle.h"

namespace vellaro::Level48 {

struct State {
    // The tile panels: the left tower's door, its two floors, and the two of the top floor.
    ShapesPuzzle shapePuzzle1, shapePuzzle2, shapePuzzle3, shapePuzzle4, shapePuzzle5;
    // The brick panels: the lift's door, the two of the basement, and the two of the risen tower.
    TetrisPuzzle tetrisPuzzle1, tetrisPuzzle2, tetrisPuzzle3, tetrisPuzzle4, tetrisPuzzle5;
    // Whether each code wheel has been moved: only then does it snap to its stops.
    bool rotatorKey1HintClicked = false, rotatorKey2HintClicked = false, rotatorKey3HintClicked = false,
         rotatorKey4HintClicked = false;
    // Seconds the lift lever has been held at its left end in the present drag.
    float timeGoingLeftLever = 0;
    // The way back while the lift is away from its upper stop. No save knows of it.
    BackLock liftLock;
};
inline State state;

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// The ten panels, built over the scene as `init` needs them.
void buildShapePanels();
void buildBrickPanels();

}  // namespace vellaro::Level48
