// A small grid of cells, some of them broken, with push buttons along its four sides. Each button holds a few charges,
// with a light for each. A press pushes the button's next charge in from its side: the charge takes the edge cell of
// the button's row or column, and the line of charges that came in from that edge moves one cell inward into the first
// empty cell. A broken cell stops the line, so when no empty cell comes before one, or before the far end, the push is
// refused. While any charge slides, presses wait. The grid is solved when every whole cell holds a charge and nothing
// slides. The reset button takes every charge out of the grid and gives each button its charges back.
#pragma once

#include <optional>

#include "engine/archive.h"
#include "engine/element.h"
#include "engine/level_table.h"
#include "puzzles/common/grid.h"

namespace vellaro::Level44 {

class PushPuzzle {
public:
    enum GridMark { Normal, Broken };
    // The way that a push moves the charges.
    enum Direction { Up, Down, Left, Right };

    static constexpr float slideSpeed = 0.1f;
    // A charge is settled once it is this near its cell.
    static constexpr float settledWithin = 0.0005f;
    static constexpr float returnSpeed = 2;
    static constexpr float resetSpeed = 3;
    static constexpr float resetSpin = 200;
    static constexpr float exhaustedValue = 0.5f;

    // A side position without a button has none of the three.
    struct PushButton {
        PushButton() = default;
        PushButton(ElementRef button, Elements charges, Elements lights);

        // Charges that are not in the grid wait hidden at their button, and each light shows whether its charge is
        // still there. A button whose charges are all pushed rests half-way in until a reset.
        void updateHiddenChargesAndLights();
        void record(Archive& archive);

        ElementRef button;
        Elements charges;
        Elements lights;
        int usedCharges = 0;
    };
    using Side = std::optional<List<PushButton>>;

    PushPuzzle() = default;
    PushPuzzle(Rows<GridMark> grid, const Rows<ElementRef>& positionElements, Side topBtns, Side botBtns, Side leftBtns,
               Side rightBtns, ElementRef resetBtn);

    void process(InteractionEventType type);
    void processButtons(InteractionEventType type, Side& buttons, Direction direction);
    void pushCharge(int x, int y, PushButton& btn, Direction direction);
    // The first empty cell of a line, seen from the pushing edge: its row for a column, its column for a row; -1 when
    // a broken cell or the end of the line comes first.
    int getFirstEmptyForDirection(int x, int y, Direction direction) const;
    void moveAllInColumn(int x, int y, Direction direction);
    void moveAllInRow(int x, int y, Direction direction);
    static void resetButtons(Side& buttons);
    static void muteButtons(const Side& buttons);

    // Its shape is the one that init built; the charges in the grid are the pushed ones of its own buttons.
    void record(Archive& archive);

    Rows<GridMark> grid;
    Rows<Vector3> positions;
    ElementRef resetBtn;
    Side topBtns, botBtns, leftBtns, rightBtns;
    float resetTimer = -1;
    bool isSolved = false;
    Rows<ElementRef> pushedElements;
    bool canPress = true;

private:
    bool occupied(int row, int column) const { return static_cast<bool>(pushedElements[row][column]); }
    void runReset();
    void slideCharges();
    void requireConsistentCharges(const Archive& archive) const;
};

}  // namespace vellaro::Level44
