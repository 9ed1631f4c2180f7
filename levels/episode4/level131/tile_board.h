// Tiles on cells, any two of which change places when they are tapped one after the other.
#pragma once

#include "levels/common/level.h"
#include "levels/common/square_swap.h"

namespace vellaro::Level131 {

struct TileBoard {
    // Cell c is where the scene has tile c.
    SceneList tiles;
    // By tile.
    List<int> cells = {};

    // Moves each tile to its cell.
    void init(const List<int>& startCells);
    // The same, with every tile staying where it is.
    void init();
    // For the Up event. A tile of another board is no partner.
    void tap(SquareSwap& swap);
    bool owns(ElementRef tile) const { return contains(tiles, tile); }
    int tileOn(int cell) const { return indexOf(cells, cell); }
};

}  // namespace vellaro::Level131
