// Plates with pieces of channel, to be swapped until the channels lead from the bottom of the board to its top.
#pragma once

#include "levels/episode4/level131/tile_board.h"

namespace vellaro::Level131 {

class PlateMaze {
public:
    enum Piece { Blocker = -1, Corner, Straight };

    // Two columns: at the bottom edge and at the top.
    struct Channel {
        int entry, exit;
    };

    struct Layout {
        SceneList plates;
        // Cells count row by row from the top left.
        int columns;
        List<Channel> channels;
        // A plate that is swapped onto one of these turns a quarter clockwise.
        List<int> turningCells;
        // These three are by plate. An unturned corner joins bottom and right; an unturned straight, bottom and top.
        List<int> pieces, startCells, startTurns;
        // A plate's local Euler angles.
        Vector3 (*angles)(int piece, float degreesTurned);
    };

    explicit PlateMaze(Layout layout) : board{layout.plates}, layout_(std::move(layout)) {}

    void init();
    void tap(SquareSwap& swap);
    // At the end of a swap, for both of its tiles, whatever board they are on.
    void land(ElementRef tile);
    void turnPlates() const;
    bool solved() const;
    void block(Archive& archive);

    TileBoard board;

private:
    bool leadsThrough(Channel channel) const;

    Layout layout_;
    List<int> turns_;
};

}  // namespace vellaro::Level131
