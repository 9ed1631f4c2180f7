// The boards of the left island. Tiles walk along tracks, and into a bar that slides from one track to another.
#pragma once

#include "engine/level_table.h"
#include "levels/common/object_table.h"
#include "levels/common/square_swap.h"

namespace vellaro::Level128 {

class SliderBoard {
public:
    // The value of a tile that only stands for an empty slot.
    static constexpr int hole = -1;

    // The bar's slots come first, and the last of them is its open end. Tile k starts in slot k.
    struct Layout {
        SceneList tiles;
        SceneElement board, handle;
        List<int> values;
        // What each slot of the bar asks for.
        List<int> correct;
        // For each slot, those that a track joins it to.
        List<List<int>> paths;
        // The slot that the bar's end meets at each of its stops.
        Array<int, 3> stops;
    };

    // All boards share the swap, which makes each step of a walk, and the tile that is selected or walking.
    SliderBoard(const Layout& layout, SquareSwap& swap, ElementRef& selected)
        : layout_(layout), swap_(swap), selected_(selected) {}

    void init();
    void drag(InteractionEventType type) const;
    // For the Up event.
    void tap();
    // For the Update event.
    void update();
    // Hangs each tile on the bar or on the board, as its slot says.
    void attachTiles() const;
    // A restore puts the tiles in their places before it is known where the bar is.
    void detachTiles() const;

    bool walking() const { return !path_.empty(); }
    bool solved() const;

    // The two parts of its record, which lie apart in the level's block.
    void recordTiles(Archive& archive) { archive.permutation(current_); }
    void recordPath(Archive& archive);

private:
    int barSlots() const { return layout_.correct.size(); }
    int valueIn(int slot) const { return layout_.values[indexOf(current_, slot)]; }
    bool findPath(int from, int to, int cameFrom, int stop, List<int>& route) const;
    void sendSelectedTo(int slot, int stop);
    void step();

    const Layout& layout_;
    SquareSwap& swap_;
    ElementRef& selected_;
    // The slot of each tile, and the slots that the walking tile has yet to enter.
    List<int> current_, path_;
};

}  // namespace vellaro::Level128
