// Pieces of records that several puzzles have.
#pragma once

#include <optional>

#include "engine/archive.h"
#include "puzzles/common/grid.h"

namespace vellaro {

// Two cells that belong together, each as (column, row).
struct CellLink {
    Vector2 from, to;

    bool joins(Vector2 a, Vector2 b) const { return (from == a && to == b) || (from == b && to == a); }
    void record(Archive& archive);
};
using CellLinks = List<CellLink>;

// The cell nearest to a point given as (column, row).
Cell nearestCell(Vector2 point);

template <class T>
void requireCell(const Archive& archive, const Rows<T>& table, Cell cell) {
    archive.require(hasCell(table, cell), "a cell is off the board");
}

// The count, or -1 for no list at all, and the links. The count is the one that the puzzle was built with.
void recordLinks(Archive& archive, std::optional<CellLinks>& links);

// The number of lists, then each with its count. The items are indexes into something of `itemCount` items.
void recordIndexLists(Archive& archive, Rows<int>& lists, int itemCount);

// An array that is its length and its items, where the length is the one that init built: a record of another length
// belongs to some other puzzle, so it makes the save unreadable.
template <class Items>
void sameLength(Archive& archive, Items& array) {
    int length = array.size();
    archive.fixed(length);
    archive.items(array);
}

// What init made and play never changes.
template <class Items>
void sameArray(Archive& archive, Items& array) {
    const Items built = array;
    sameLength(archive, array);
    archive.require(array == built, "a fixed array has changed");
}

}  // namespace vellaro
