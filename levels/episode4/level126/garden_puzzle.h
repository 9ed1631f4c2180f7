// What the walkers and the rockets share: a grid with walls, a figure, and buttons that stay down while it moves.
#pragma once

#include "levels/common/object_table.h"

namespace vellaro::Level126 {

inline constexpr int directionCount = 4;
inline constexpr int wall = -1;

// By cell: the cells above it, to its left, below it and to its right, or `wall`.
using Paths = List<Array<int, directionCount>>;

// What solving a puzzle gives. In each garden two puzzles unlock the next, and the last uncovers a library plate.
struct Reward {
    // It is stamped once the puzzle is solved.
    SceneElement cover;
    // The viewpoint that shows a lock opening, and the quest that this closes. The last puzzle has neither.
    SceneElement cinema;
    std::string_view quest;
    List<SceneElement> unlocked;

    void init() const;
    void grantOnce() const;
};

// True when this tap is on the button, which then goes down.
bool press(ElementRef button);
// Lets it up again, if it is all the way down.
void release(ElementRef button);
// One frame's way towards the place. True when the figure was as good as there already.
bool glide(ElementRef figure, ElementRef place);

}  // namespace vellaro::Level126
