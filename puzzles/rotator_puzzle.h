// Dials that are turned by circling the finger round them and that snap to sixths. They start half a turn from 0, and
// must all be brought there. They turn about their right axes.
#pragma once

#include "puzzles/common/puzzle.h"

namespace vellaro {

class RotatorPuzzle : public Recorded<RotatorPuzzle> {
public:
    RotatorPuzzle() = default;
    explicit RotatorPuzzle(Elements rotators);

    void process(InteractionEventType type);
    void record(Archive& archive);

    Elements rotators;
    bool solved = false;

private:
    Hotspots hotspots7;
};

}  // namespace vellaro
