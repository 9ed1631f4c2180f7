#include "platform/core/arena.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vellaro {
namespace {

TEST(Arena, PiecesOfAnySizeKeepTheirContentsWhileOthersComeAndGo) {
    Arena arena;
    std::vector<std::span<uint8_t>> kept;
    // Either side of a grain, of the largest piece that is used again, and of both sizes of block.
    for (const size_t size : {1, 16, 17, 1008, 1009, 1 << 20, 40 << 20, 15, 32, 1000}) {
        arena.giveBack(arena.take(size), size);
        kept.emplace_back(static_cast<uint8_t*>(arena.take(size)), size);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(kept.back().data()) % alignof(std::max_align_t), 0u);
        std::ranges::fill(kept.back(), kept.size());
    }
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(std::ranges::count(kept[i], i + 1), std::ssize(kept[i]));

    arena.giveBack(kept[2].data(), kept[2].size());
    EXPECT_EQ(arena.take(32), kept[2].data());
}

}  // namespace
}  // namespace vellaro
