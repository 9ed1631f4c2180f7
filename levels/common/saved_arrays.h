// Arrays in a level's block whose length `init` fixes: a save of another length, or with an item out of its range, is
// refused, and the level starts afresh.
#pragma once

#include "engine/archive.h"

namespace vellaro {

// Each item within low to high.
template <class Items>
void counted(Archive& archive, Items& items, int low, int high) {
    int length = items.size();
    archive.fixed(length);
    archive.items(items);
    archive.requireRange(items, low, high);
}

// What init made and play never changes.
template <class Items>
void unchanged(Archive& archive, Items& items) {
    const Items built = items;
    int length = items.size();
    archive.fixed(length);
    archive.items(items);
    archive.require(items == built, "a fixed array has changed");
}

// A level time at which a timer started, or -1 while it is idle: anything else, a NaN too, is refused.
inline void timeOrNone(Archive& archive, float& time) {
    archive(time);
    archive.require(time == -1 || time >= 0, "a level time is out of range");
}

}  // namespace vellaro
