// The library: nine plates on a desk, the nine blocks of shelves that move with them, and the walk through those.
#pragma once

#include "levels/common/square_swap.h"

namespace vellaro::Level126 {

class Library {
public:
    // The corridor that a plate carries. The last two are brought from the gardens.
    enum Corridor { None = -1, Corner, FoundCorner, FoundStraight };

    void init();
    // For the Up event: puts the selected item, which is that corridor, in its place if a plate was tapped.
    void placePlate(Corridor corridor);
    void tap();
    void update();
    void releaseTurnButtons() const;
    void block(Archive& archive);

private:
    static constexpr int side = 3, plateCount = side * side;

    void tapPlate(int plate);
    void select(int plate);
    void deselect();
    void startSwap(int plate);
    void advanceSwap();
    void pressTurnButton(ElementRef button, int quarters);
    void walk() const;

    SquareSwap swap_;
    // What shows the selection: the plate, or the found plate that lies on it.
    ElementRef squareSwapHighlight1;
    // By plate: its cell (row by row from the far left), its Corridor, and its quarter turns clockwise.
    Array<int, plateCount> squarePuzzleCurrent{0, 1, 2, 3, 4, 5, 6, 7, 8};
    Array<int, plateCount> squareValues{None, None, None, None, None, None, Corner, Corner, Corner};
    Array<int, plateCount> squareRotations;
};

}  // namespace vellaro::Level126
