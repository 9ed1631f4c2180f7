// A panel of tiles that the player switches on and off. Beside a row or a column there may be lamps, one for each tile
// that must be on in it. They light up as tiles are switched on, and all dim when there are too many.
#pragma once

#include "puzzles/common/puzzle.h"

namespace vellaro {

class ShapesPuzzle : public Recorded<ShapesPuzzle> {
public:
    // The lamps of one side, line by line. A line without lamps is free, and a side without any may be left empty.
    using Lamps = Rows<ElementRef>;

    ShapesPuzzle() = default;
    explicit ShapesPuzzle(Grid<ElementRef> grid);

    void registerSolution(Lamps top, Lamps bot, Lamps left, Lamps right);

    void process(InteractionEventType type);
    void record(Archive& archive);

    Grid<ElementRef> grid;
    Lamps neededTop, neededBot, neededLeft, neededRight;
    // Once every line is right and its lamps have come on.
    bool solved = false;
    // The tiles that are on.
    List<int> columnSums, rowSums;

private:
    void countTiles();
    void update();
};

}  // namespace vellaro
