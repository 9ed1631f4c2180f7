/*
 * Compares saved blocks of level 126 to see that reopening it keeps nothing of an earlier play. It
 * also patches single values to see which of them a restore refuses. Comparing the whole block
 * covers whatever state the level saves, without naming its parts.
 */
#include "engine/level_table.h"
#include "platform/core/stream.h"
#include "platform/scene/runtime.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

Bytes savedBlock() {
    BinaryWriter writer;
    CameraControls::levelDelegates[126 - 1].save(writer);
    return writer.bytes();
}

TEST(Level126, ANewPlayKeepsNothingOfTheLastSelection) {
    PlayedLevel level(126);
    const Bytes fresh = savedBlock();
    EXPECT_EQ(fresh.size(), 416u);
    level.playUntil("SolveRightPath");
    level.play("tap LibraryPanelZoom LibraryPlate_7");
    // Unless the play has changed the block, finding it fresh again after reopening would prove
    // nothing.
    ASSERT_NE(savedBlock(), fresh);

    Runtime::reset();
    level.stage.open(Lab::levelScene(126));
    EXPECT_EQ(savedBlock(), fresh);
}

TEST(Level126, ValuesOutOfRangeMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        int offset, value;
    } faults[] = {
        {"a selection that is no plate", 0, 1},
        {"a selection without a highlight", 0, 45},
        {"two plates on a cell", 48, 1},
        {"a corridor", 88, 3},
        {"a plate's turn", 128, 4},
        {"a counter", 168, 3},
        {"a walker's cell", 356, 10},
        {"a rocket's cell", 368, 9},
        {"a rocket's heading", 404, -1},
    };
    PlayedLevel level(126);
    // A walker's cell may be 9, just under the refused 10, whereas 9 is already refused for a
    // rocket.
    EXPECT_FALSE(level.refusesSaveWith(356, 9));
    for (const auto& fault : faults) EXPECT_TRUE(level.refusesSaveWith(fault.offset, fault.value)) << fault.what;
}

}  // namespace
}  // namespace vellaro
