/*
 * Checks that level 131 refuses impossible saves and that its button puzzles can be spoiled and
 * put right. Each damaged value goes into a level of its own. The puzzle tests look at whether a
 * door's zoom is usable or where the elevator stands, not at the buttons themselves.
 */
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level131, ASaveWithAnImpossibleBoardOrLineIsRefused) {
    const struct {
        const char* what;
        int offset, value;
    } faults[] = {
        {"a picked piece that is no tile", 0, 285},
        {"a plate's cell", 44, 6},
        {"two plates on one cell", 44, 3},
        {"a plate's turns", 72, 4},
        {"a lift tile's cell", 476, -1},
        {"the place on a route", 599, 4},
        {"a route's direction", 611, 2},
        {"the last button", 619, 8},
        {"the lock of the camera stack", 695, -1},
    };
    for (const auto& fault : faults) {
        PlayedLevel level(131);
        EXPECT_TRUE(level.refusesSaveWith(fault.offset, fault.value)) << fault.what;
    }
    // The last word of the block, written again as it is.
    EXPECT_FALSE(PlayedLevel(131).refusesSaveWith(695, 1));
}

TEST(Level131, AWrongPressClearsTheRoutesAlreadyDrawn) {
    PlayedLevel level(131);
    level.playUntil("SolvePuzzleB");
    level.play("back\n tap zoomBdoor Bbutton0 Bbutton3 Bbutton6 Bbutton7 Bbutton2 Bbutton8 Bbutton5 Bbutton2 Bbutton1");
    EXPECT_FALSE(level["zoomBroom"]->usable);

    // The first four presses, 0, 3, 6 and 7, were wiped out by a later one. The same route has to
    // be drawn again, here from its other end.
    level.play("tap Bbutton7 Bbutton6 Bbutton3 Bbutton0");
    EXPECT_TRUE(level["zoomBroom"]->usable);
}

TEST(Level131, SpoilingTheCodeFromTheLedgeLeadsBackDown) {
    PlayedLevel level(131);
    level.playThrough("SolvePuzzleBElevator");
    // Two more presses spoil the code that was just solved. The view must then be the lift's, with
    // a way back to the main one.
    level.play("look -2.5 0\n tap BelevatorButton05 BelevatorButton03\n expect view camBlift\n back to camMain");
    EXPECT_EQ(level["elevator0"]->current, 0);
}

}  // namespace
}  // namespace vellaro
