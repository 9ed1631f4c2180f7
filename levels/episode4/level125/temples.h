// The three outer temples. Each has three puzzles of one kind: the first two unlock the next, and the third raises the
// stairs to the temple's laser.
#pragma once

#include "levels/common/square_swap.h"
#include "levels/episode4/level125/objects.h"

namespace vellaro::Level125 {

inline constexpr int puzzlesPerTemple = 3;

// What the three have in common.
struct Temple {
    // What stands between the player and the next puzzle.
    struct Lock {
        SceneElement slab, cinema, zoom;
    };

    int number;
    Array<Lock, puzzlesPerTemple - 1> locks;
    SceneList stairs;
    SceneElement ctrlZoom;

    void init() const;
    // For every frame in which that puzzle, counted from 0, stands solved. Only the first counts.
    void reward(int puzzle) const;
};

// Temple 2. A tap raises a prism, and with it those that are as far away as it was high.
struct PrismTemple {
    using Levels = Array<int, 9>;
    Array<Levels, puzzlesPerTemple> temple2current{};

    void init();
    void tap();
    void update() const;
    void block(Archive& archive);
};

// Temple 3. The tiles in a panel's first places light the segments of a ring.
struct TileTemple {
    // For each puzzle, the place of each tile.
    Array<List<int>, puzzlesPerTemple> temple3current;
    SquareSwap swap;

    void init();
    void tap();
    void update();
    void block(Archive& archive);

private:
    void tapTile(int puzzle, int tile);
    void glide();
};

// Temple 4. Each button switches some of its panel's, until all are on.
struct ButtonTemple {
    // A timer, for switching on those that begin so.
    float setupTemple4PuzzlesTime = 0;

    void init();
    void tap() const;
    void update();
};

}  // namespace vellaro::Level125
