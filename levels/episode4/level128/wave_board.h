// The boards of the right island. Four buttons push all numbered tiles at once, and blockers hold some of them back.
#pragma once

#include "levels/common/object_table.h"
#include "levels/common/square_swap.h"

namespace vellaro::Level128 {

class WaveBoard {
public:
    // What a tile is, unless it bears a number; and what a cell asks for, unless it wants one.
    static constexpr int blocker = -1, empty = 0, anything = -1;

    // The parking cells come first, then the square grid row by row. Tile k starts in cell k.
    struct Layout {
        SceneList tiles, buttons;
        int side, blockersCount;
        List<int> values, correct;
    };

    explicit WaveBoard(const Layout& layout) : layout_(layout) {}

    void init();
    // For the Up event.
    void tap(SquareSwap& swap);
    // For the Update event.
    void update() const;
    // It does not wait for the tiles to arrive.
    bool solved() const;

    // The two parts of its record, which lie apart in the level's block.
    void recordPlaces(Archive& archive) { archive.fixed(startPositions_); }
    void recordTiles(Archive& archive) { archive.permutation(current_); }

private:
    void push(int button);
    void tapTile(int tile, SquareSwap& swap);

    const Layout& layout_;
    // The cell of each tile, and the local position of each cell.
    List<int> current_;
    List<Vector3> startPositions_;
};

// For the Update event: one frame of a blocker's exchange, in which the two pass at different heights.
void advanceWaveSwap(SquareSwap& swap);

}  // namespace vellaro::Level128
