// The arrays of this level's puzzle records. Each is its length and its items, and the length is the one that init
// built: a record of another shape belongs to some other puzzle, so it makes the save unreadable.
#pragma once

#include "engine/archive.h"

namespace vellaro::Level44 {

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

}  // namespace vellaro::Level44
