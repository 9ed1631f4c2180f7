// Level 37's state, shared by its script and its mover puzzles.
#pragma once

#include "levels/episode2/level37/objects.h"
#include "platform/scene/particle_system.h"

namespace vellaro::Level37 {

using namespace LevelBase37;

enum Items { Ladder1, Ladder2, Key1, Key2, Key3, KeyConnected, PortalKey };

struct State {
    // For each mover of a puzzle, in the order of its list, the value of the control at which it rises. Play never
    // changes them; the save keeps them all the same.
    List<float> puzzle1MoverPos, puzzle2MoverPos, puzzle3MoverPos, puzzle4MoverPos, puzzle5MoverPos;
    // The portal door's three turning connectors: left, right, bottom.
    Elements keyConnectors;
    // Taps on the branch that holds the third key, 0 to 3.
    int branchClick = 0;
};
inline State state;

// The movers that the secret lever must leave up: the third and the fourth.
inline const List<bool> puzzle5Correct{false, false, true, true, false};

// The level table's entries.
void init();
void processEvent(InteractionEventType type);
void block(Archive& archive);

// The mover puzzles. While a control is held, each mover whose mark its value is at rises and stays up; once it is let
// go, all of its puzzle's movers sink.
void initMoverPuzzles();
void activatePuzzle(ElementRef rotator, const Elements& movers, const List<float>& correct);
void resetPuzzle(const Elements& movers, float value);
bool movingPuzzleSolved(const Elements& puzzleMovers, const List<bool>& correctIndices);
// For Drag and DragEnd: the rotators, the slider and the column, then (after the leaves) the lever.
void dragMoverControls(InteractionEventType type);
void dragDoorLever(InteractionEventType type);
// For Update, puzzles 1 to 5 in turn.
void updateMoverPuzzles();

}  // namespace vellaro::Level37
