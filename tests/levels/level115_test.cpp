/*
 * Checks the limits on level 115's moving parts: the phases a save may give the traveler, a spear
 * stopped by a shield, and wheels that move the traveler only on their own leg.
 */
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level115, ATravelerBeyondItsTrackMakesTheSaveUnreadable) {
    constexpr int travelerPhaseOffset = 44;
    // The end of the track, 10, is still valid; -1 and 11 lie just outside.
    for (const int phase : {-1, 10, 11})
        EXPECT_EQ(PlayedLevel(115).refusesSaveWith(travelerPhaseOffset, phase), phase != 10) << phase;
}

TEST(Level115, AShieldHoldsTheSpearThatHasNoGapBeforeIt) {
    PlayedLevel level(115);
    level.playUntil("SolveLeftPuzzleDoor");
    level.play("tap zoomRoad02 zoomTempleC\n turn templeCshield 1/4");
    level.play("drag templeCSpearLTarget 0.7 -0.7\n drag templeCSpearRTarget -0.7 -0.7");
    EXPECT_EQ(level["templeCSpearL"]->current, 0);
    EXPECT_EQ(level["templeCSpearR"]->current, 1);
}

TEST(Level115, HalfWayAlongALegOnlyItsOwnWheelMovesTheTraveler) {
    PlayedLevel level(115);
    level.playThrough("SolveRightPuzzleIndoorLeft");
    const auto place = [&] { return level["Traveler"]->gameObject->position(); };
    const Vector3 start = place();
    level.play("back\n tap zoomTempleBright\n drag Wheel2 0 -0.4");
    const Vector3 halfWay = place();
    // Without a real move away from the start, the comparisons below would prove nothing.
    ASSERT_LT(halfWay.y, start.y - 1);

    level.play("drag Wheel1 0.8 0");
    EXPECT_EQ(place(), halfWay);
    // Twice the 0.4 dragged before, yet the traveler stops at the start of the leg.
    level.play("drag Wheel2 0 0.8");
    EXPECT_EQ(place(), start);
}

}  // namespace
}  // namespace vellaro
