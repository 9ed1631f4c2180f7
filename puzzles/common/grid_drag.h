// Dragging a piece through the free cells of a board, along one row or one column at a time.
//
// Distances are local to the board's parent, which is scaled by 100.
#pragma once

#include <functional>

#include "engine/archive.h"
#include "puzzles/common/grid.h"

namespace vellaro {

// Horizontal is along a row.
enum class SliderState { Horizontal, Vertical };

// A piece on the board.
struct GridSlider {
    // The cell it belongs to. It takes the next one only when it has all but arrived there.
    Cell current;
    // The neighbour that the last step of a drag aimed at, or its own cell.
    Cell target;
    SliderState state = SliderState::Horizontal;

    void record(Archive& archive, const Rows<Vector3>& positions);
};

// The finger's last steps. A piece turns a corner by their sum, so that one stray step does not send it off.
struct DragHistory {
    Array<Vector3, 10> last5FrameDifference;
    int nextDifferenceIndex = 0;

    void addNewDifference(Vector3 step);
    Vector3 getLast5DifferenceSum() const;
    void record(Archive& archive);
};

// Which local coordinate (0 to 2) changes along a line of cells, and whether it grows (+1) or falls (-1) with the
// index.
struct BoardAxis {
    int coordinate;
    float sense;
};

struct DragBoard {
    const Rows<Vector3>& positions;
    BoardAxis alongRow, alongColumn;
    float dragSpeed;
    // Must say no to a cell that the board lacks.
    std::function<bool(Cell)> isFree;
};

// Follows the finger for one Drag or DragEnd event.
void dragAcross(const DragBoard& board, ElementRef piece, GridSlider& slider, DragHistory& history);
// One frame of a released piece's way back to the middle of its cell.
void snapToCell(ElementRef piece, Vector3 cellPosition);

}  // namespace vellaro
