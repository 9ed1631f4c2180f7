#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level129, ASaveWithAnImpossibleBoardIsRefused) {
    const struct {
        const char* what;
        int offset, value;
    } faults[] = {
        {"more pieces than the board has", 33, 10},
        {"a cell below the board", 37, 9},
        {"a fourth return spot", 37, -5},
        {"a piece that is neither plain nor sliding", 261, 1},
        {"a step beyond the note's secret", 433, 3},
    };
    for (const auto& fault : faults) {
        PlayedLevel level(129);
        EXPECT_TRUE(level.refusesSaveWith(fault.offset, fault.value)) << fault.what;
    }
    EXPECT_FALSE(PlayedLevel(129).refusesSaveWith(433, 2));
}

TEST(Level129, ATriangleOutOfTurnSwitchesEveryButtonOff) {
    PlayedLevel level(129);
    level.playUntil("SolveBasementPuzzle");
    level.play("tap zoomFloorB zoomPuzzleBig puzzleBigButton01");
    ASSERT_EQ(level["puzzleBigButton01"]->current, 1);

    level.play("tap puzzleBigButton10");
    EXPECT_EQ(level["puzzleBigButton01"]->current, 0);
    EXPECT_EQ(level["puzleBigTriangle2"]->current, 0);
}

}  // namespace
}  // namespace vellaro
