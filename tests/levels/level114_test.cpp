/*
 * Checks in level 114 that pieces turn by quarters, that a restart undoes places but not turns,
 * and that the loader rejects values outside their ranges. Turns are read from the elements'
 * current and commited values, places by comparing positions with those of the grid cells.
 */
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

// Fifteen fixed steps land exactly on a quarter.
TEST(Level114, ArrowsAndMagnetsShowEveryTurnTheyAreGiven) {
    PlayedLevel level(114);
    const auto turnRound = [&](const std::string& piece) {
        // The fourth tap must show 0 and not 1, and the fifth proves that the piece still turns
        // after the wrap.
        for (const float shown : {0.25f, 0.5f, 0.75f, 0.0f, 0.25f}) {
            level.play("tap " + piece);
            EXPECT_EQ(level[piece]->current, shown) << piece;
            EXPECT_EQ(level[piece]->commited, shown) << piece;
        }
    };
    level.playUntil("SolveLeftPuzzleOne");
    level.play("look 2 0\n tap StairsL1");
    turnRound("ArrowSet1_0");
    level.play("back to camStairs\n look -2 0\n tap StairsR1");
    turnRound("Magnet1_4");
}

TEST(Level114, ARestartPutsTheTilesBackAndKeepsTheirArrows) {
    PlayedLevel level(114);
    level.playUntil("SolveLeftPuzzleOne");
    // One tap on the arrow gives it a quarter turn, and the circle button then moves it from
    // ArrowGrid1_0 to ArrowGrid1_1.
    level.play("look 2 0\n tap StairsL1 ArrowSet1_0 CircleButton1");
    const auto isOn = [&](const char* cell) {
        return level["ArrowSet1_0"]->gameObject->position() == level[cell]->gameObject->position();
    };
    EXPECT_TRUE(isOn("ArrowGrid1_1"));
    level.play("tap CubeButton1");
    EXPECT_TRUE(isOn("ArrowGrid1_0"));
    // The quarter from the single tap outlives the restart, which took back only the place.
    EXPECT_EQ(level["ArrowSet1_0"]->current, 0.25f);
}

TEST(Level114, ValuesOutOfRangeMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        int offset, value;
    } faults[] = {{"a tile twice", 9, 1},      {"an arrow's direction", 29, 4},   {"the pass", 49, 5},
                  {"the restart", 53, 3},      {"the selected piece", 253, 0},    {"a pillar's place", 365, 1},
                  {"a magnet's cell", 453, 6}, {"a magnet's direction", 481, -1}, {"the selected stone", 505, 0}};
    PlayedLevel level(114);
    // Offset 29 loads with 1 and is refused with 4 below, so it is the value that decides.
    EXPECT_FALSE(level.refusesSaveWith(29, 1));
    for (const auto& fault : faults) EXPECT_TRUE(level.refusesSaveWith(fault.offset, fault.value)) << fault.what;
}

}  // namespace
}  // namespace vellaro
