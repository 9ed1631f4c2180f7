// The four boards before the temple, on each of which a single piece jumps as a knight does and must reach its
// targets in order. The ringed cell is the next target; those still to come wait dark until their turn.
#pragma once

#include <span>

#include "levels/common/level.h"

namespace vellaro::Level17 {

using namespace LevelScript;

struct Board {
    // The cell marker that the piece stands on, the only one of the board that shows.
    ElementRef current;
    Elements targets, hints, inactive;
    // Cell n at index n - 1, with no element where the board has a hole.
    Elements pieces, glows;

    // The piece on `start`, the first target ringed, and the jumps from there lit.
    void setUp(std::span<const SceneElement> cells, std::span<const SceneElement> lights, int start,
               std::span<const SceneElement> targetCells, const Elements& hintMarks, const Elements& waitingMarks);
    // For a tap at the board: the piece jumps to the lit cell that was tapped. True when that was its last target,
    // and the board is done.
    bool tap();
    // The piece, then the arrays, each as long as the board has it and all but the piece as `setUp` made them.
    void record(Archive& archive);

private:
    void light(int cell) const;
    void putOut() const;
};

}  // namespace vellaro::Level17
