/*
 * Turns level 118's knobs and wheel by script and checks where they stop, including whether one
 * drag disturbs the next.
 */
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level118, APedestalDragThatCrossesTheMiddleLeavesTheNextKnobAlone) {
    PlayedLevel level(118);
    level.playThrough("SolveRightPuzzleDoor-GetKey");
    level.play("turn keyPedestal 0.6");
    // The drag has to pass the middle, 0.5, or the case is not tested.
    ASSERT_GE(level["keyPedestal"]->current, 0.5f);

    level.play("back\n tap CenterZoom BallZoom\n turn Circle3 1/8");
    EXPECT_FLOAT_EQ(level["Circle3"]->current, 0.375f);
}

TEST(Level118, TheBrakeHoldsTheWheelUntilTheKeyIsIn) {
    PlayedLevel level(118);
    level.playUntil("PlaceKey-SolveLeftPuzzleIndoor");
    level.play("tap EnterZoom\n turn Spinner_lever -0.95");
    // The script asks for 0.95 of a turn, but the brake stops the wheel near 0.44.
    EXPECT_NEAR(level["Spinner_lever"]->current, 0.44f, 0.01f);
}

}  // namespace
}  // namespace vellaro
