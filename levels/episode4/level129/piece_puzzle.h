// The tower's four boards. A slider chooses a column, buttons drop white or black pieces into it, and the pieces must
// come to rest in a pattern.
#pragma once

#include "levels/common/level.h"

namespace vellaro::Level129 {

// Cells are numbered from the top left, three to a row. Each table has an entry for every cell, and -1 for nothing.
struct PieceRules {
    // Where a piece falls to.
    List<int> paths;
    // Where a sliding piece goes when it cannot fall. Empty on a board without sliding pieces.
    List<int> movingPaths;
    // 0 asks for white and 1 for black.
    List<int> correct;
};

class PiecePuzzle {
public:
    struct Parts {
        ElementRef slider, handle, reset, spawn;
        // White, black and, on some boards, sliding white.
        Elements buttons;
        Elements cells, returnSpots, whites, blacks;
    };

    PiecePuzzle() = default;
    PiecePuzzle(Parts parts, const PieceRules& rules);

    void drag(InteractionEventType type) const;
    void update();
    void tap();
    // Pieces count from when they set out for a cell.
    bool showsPattern() const;
    void record(Archive& archive);

private:
    bool isFree(int cell) const;
    int nextPlace(int place, bool slides) const;
    void advance(ElementRef piece, int& place, bool slides);
    void drop(int button);
    void sendBack();

    Parts parts_;
    const PieceRules* rules_ = nullptr;
    // For each piece its cell; -1 off the board; -2, -3 or -4 on the way to a return spot.
    List<int> currentWhite_, currentBlack_;
    // For each white piece 0 when it slides, otherwise -1.
    List<int> currentWhiteMoving_;
};

}  // namespace vellaro::Level129
