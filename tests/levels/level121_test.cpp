/*
 * Tests level 121 at awkward moments: a slider caught while returning, a tap after a stage is
 * solved, and a laser aimed at a crystal that is still down. Visible elements and their values
 * give the results.
 */
#include "engine/level_base.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

int weightsShown() {
    int count = 0;
    // Each visible match adds one, as a true bool counts as 1.
    for (const ElementRef& element : CameraControls::elements)
        count += element->visible && element->shortName().starts_with("weightPlaced");
    return count;
}

TEST(Level121, ASliderCaughtOnItsWayBackAndPushedHomeOpensTheLeftDoor) {
    PlayedLevel level(121);
    // The first drag falls short, and "now" lets the second catch the handle before it is back.
    // Pushed by 1.5, it ends at 1.
    level.play("tap zoomTriRoom zoomTriPuzzle\n drag sliderHandle 0.45 0 now\n drag sliderHandle 1.5 0\n wait 3");
    EXPECT_EQ(level["sliderHandle"]->current, 1);
    EXPECT_TRUE(level["zoomLroom"]->usable);
}

TEST(Level121, TheWeightThatSolvesAStageDoesNotBecomeAFifth) {
    PlayedLevel level(121);
    level.playThrough("SolveRightPuzzle1");
    level.play("tap weightPillarTarget1");
    EXPECT_EQ(weightsShown(), 4);
}

TEST(Level121, NoAimReachesTheLeftCrystalWhileItIsDown) {
    PlayedLevel level(121);
    level.play("tap zoomLaser\n look -0.78 1");
    for (int step = 0; step < 12; ++step) {
        // Twelve steps of 0.25 sweep the aim down by 3 in all, with the beam checked after each.
        level.play("look 0 -0.25");
        EXPECT_FALSE(level["laserBeam1"]->visible) << step;
    }
    EXPECT_EQ(level["LaserSphere"]->craneY, 10);
}

TEST(Level121, ASaveWithAReferenceOrANumberOutOfRangeIsRefused) {
    // The picked weight, its camera, a pillar's slot, the stage, the secret order.
    for (const auto& [offset, value] : {std::pair{0, 5}, {4, 5000}, {12, 343}, {60, 3}, {68, 4}}) {
        PlayedLevel level(121);
        EXPECT_TRUE(level.refusesSaveWith(offset, value)) << offset;
    }
}

}  // namespace
}  // namespace vellaro
