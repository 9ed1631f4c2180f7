// A grid of discs that turn in quarters. A button beside a row or a column turns all its discs, some of them the other
// way, and every disc must come to its target.
#pragma once

#include "puzzles/common/puzzle.h"

namespace vellaro {

class JoinedRotationPuzzle : public Recorded<JoinedRotationPuzzle> {
public:
    enum class RotationGrid { Normal, Inverse, None };

    JoinedRotationPuzzle() = default;
    // `buttons` lie as they do round the grid: one above each column, then a left and a right one for each row, then
    // one below each column. Those above and to the right turn clockwise. A target is 0, 0.25, 0.5 or 0.75.
    JoinedRotationPuzzle(Rows<RotationGrid> grid, Rows<ElementRef> objects, const Rows<ElementRef>& buttons,
                         Rows<float> targetCurrents);

    void process(InteractionEventType type);
    // For good, once it has found every disc in place.
    bool isSolved();
    void record(Archive& archive);

    Rows<RotationGrid> grid;
    Rows<ElementRef> objects;
    Rows<float> targetCurrents;
    // The quarter that each disc is turning to.
    Rows<int> targetHotspots;
    bool alreadySolved = false;

private:
    struct RotButton {
        ElementRef button;
        List<Cell> cells;
        bool cloclwise;
    };

    void press(const RotButton& pressed);
    void turnDisc(Cell cell);

    List<RotButton> rotButtons;
    Hotspots hotspot4;
};

}  // namespace vellaro
