/*
 * Plays level 119's four columns in turn until the exit becomes usable, and separately probes the
 * loader with selections, cells and counts that cannot be.
 */
#include "engine/level_base.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level119, AColumnThatLockedWhileItsButtonsMovedStillCounts) {
    PlayedLevel level(119);
    level.playThrough("PlaceKey");
    // With "now" the script goes on to ButtonMid_03 while ButtonMid_00 is still moving, so the
    // column locks during that movement.
    level.play("drag ColumnMid_0 0 1.6\n tap ButtonMid_02\n tap ButtonMid_00 now\n tap ButtonMid_03");
    ASSERT_TRUE(LevelBase::wasStamped(level["ColumnMid_0"]));
    ASSERT_EQ(level["ButtonMid_00"]->current, 1);

    level.play("drag ColumnsMidBase 5/3 0\n drag ColumnMid_1 0 1.6\n tap ButtonMid_06");
    level.play("drag ColumnsMidBase 5/3 0\n drag ColumnMid_2 0 1.6\n tap ButtonMid_08 ButtonMid_09");
    // Three finished columns must not open the exit; the fourth does, which shows that the first
    // one was counted.
    EXPECT_FALSE(level["MidExitZoom"]->usable);
    level.play("drag ColumnsMidBase 5/3 0\n drag ColumnMid_3 0 1.6\n tap ButtonMid_12 ButtonMid_15");
    EXPECT_TRUE(level["MidExitZoom"]->usable);
}

TEST(Level119, ValuesOutOfRangeMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        int offset, value;
    } faults[] = {
        {"a selection that is no tile", 0, 0},    {"a partner without a selection", 4, 4},
        {"a cell off the panel", 44, 16},         {"two tiles on a cell", 180, 1},
        {"more lights than a prism has", 248, 3},
    };
    PlayedLevel level(119);
    // Two lights load where three are refused, so 2 is still within the range.
    EXPECT_FALSE(level.refusesSaveWith(248, 2));
    for (const auto& fault : faults) EXPECT_TRUE(level.refusesSaveWith(fault.offset, fault.value)) << fault.what;
}

}  // namespace
}  // namespace vellaro
