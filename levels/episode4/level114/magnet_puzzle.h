// The boards of the right stairs. Magnets that face each other along a line of empty tiles attract or repel, and the
// marked one must be driven to its goal. A stone, carried by hand, cuts such a line.
#pragma once

#include "levels/common/level.h"
#include "levels/common/square_swap.h"
#include "levels/episode4/level114/quarter_turn.h"

namespace vellaro::Level114 {

enum class MagnetPuzzleTypes { Grid, MovableMagnet, StaticMagnet, Blocker };

class MagnetPuzzle {
public:
    struct Design {
        SceneElement wall;
        // Piece k starts on cell k.
        const SceneList& elements;
        List<MagnetPuzzleTypes> types;
        List<int> rotationStart;
        // Each cell's neighbour in every direction, or the cell itself where no link leads. Links may be one-way.
        List<Array<int, directions>> gridPath;
        int markedPiece, goalCell;
    };

    explicit MagnetPuzzle(Design design) : design_(std::move(design)) {}

    void init();
    void tap();
    // True in the frame in which it is solved.
    bool update();
    void block(Archive& archive);

private:
    int pieceOn(int cell) const { return indexOf(current_, cell); }
    bool isEmpty(int cell) const { return design_.types[pieceOn(cell)] == MagnetPuzzleTypes::Grid; }
    bool isMagnet(int piece) const;
    int pieceInSight(int cell, int direction) const;
    int drivenTo(int magnet, int direction) const;
    void applyMagnetRule();
    void slide(int magnet, int tile);
    void advanceSwap();

    Design design_;
    // The cell and the direction of each piece.
    List<int> current_, rotationCurrent_;
    SquareSwap swap_;
};

}  // namespace vellaro::Level114
