/*
 * Writes one bad value at a time into a save of level 117, each on a newly made level, and expects
 * the loader to refuse it.
 */
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level117, ASaveWithAValueOutOfRangeIsRefused) {
    struct Damage {
        const char* field;
        int offset, value;
    };
    constexpr Damage damages[] = {{"slot", 4, 4},           {"progress", 60, 5},   {"phase", 72, 3},
                                  {"show position", 92, 4}, {"gear", 124, 4},      {"prism piece", 145, 0},
                                  {"picked tile", 547, 0},  {"tile order", 591, 0}};
    for (const Damage& damage : damages)
        EXPECT_TRUE(PlayedLevel(117).refusesSaveWith(damage.offset, damage.value)) << damage.field;
    // A value that must load shows that not every altered save is refused.
    EXPECT_FALSE(PlayedLevel(117).refusesSaveWith(667, 1));
}

}  // namespace
}  // namespace vellaro
