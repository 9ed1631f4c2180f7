/*
 * Keeps track of which cell each tile lies on while the player swaps tiles in pairs. Both forms of
 * init set up cells, and tap changes it in the same step that starts a swap. The table therefore
 * already holds the new order while the swap is still running, and taps are ignored until it is
 * over.
 */
#include "levels/episode4/level131/tile_board.h"

namespace vellaro::Level131 {

void TileBoard::init() {
    cells.clear();
    for (const ElementRef tile : tiles) {
        cells.push_back(cells.size());
        tile->animateMaterialTo = pickedHighlight;
        tile->soundActivate = once(AudioLib::stoneClickShort);
    }
}

void TileBoard::init(const List<int>& startCells) {
    init();
    cells = startCells;
    List<Vector3> places;
    // All places are read before a tile moves, or later tiles would be sent to spots that had
    // already changed. With cells {2, 0, 1}, tile 0 goes to where tile 2 stood.
    for (const ElementRef tile : tiles) places.push_back(tile->gameObject->position());
    for (int k = 0; k < tiles.size(); ++k) tiles[k]->gameObject->setPosition(places[cells[k]]);
}

void TileBoard::tap(SquareSwap& swap) {
    const int tapped = focusedIndex(tiles);
    if (tapped < 0 || swap.running()) return;
    if (!swap.pick.piece) return swap.take(tiles[tapped]);

    const int picked = indexOf(tiles, swap.pick.piece);
    if (picked == tapped) return swap.pick.drop();
    if (picked < 0) return;
    swap.start(tiles[tapped]);
    // The index is the tile and the value its cell, so with {2, 0, 1} a swap of tiles 0 and 2
    // leaves {1, 0, 2}.
    std::swap(cells[tapped], cells[picked]);
}

}  // namespace vellaro::Level131
