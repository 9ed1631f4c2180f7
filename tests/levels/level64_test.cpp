/*
 * Opens level 64's door through its buttons, then checks that a restore leaves a shape on its dot.
 */
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level64, TheShapesStayOnTheOpenDoorAfterARestore) {
    PlayedLevel level(64);
    level.play("tap startsZoom flyZoom flyZoom2 p2Button4 p2Button2 p2Button3");
    ASSERT_EQ(level["doorEntrance"]->current, 1);

    level.resume();
    level.play("wait 3");
    // Read after the restore, so the shape is compared with the dot's present place.
    const Vector3 dot = level["empMoverP2_6"]->gameObject->position();
    EXPECT_LT(distance(level["p2Mover1"]->gameObject->position(), dot), 0.02f);
}

}  // namespace
}  // namespace vellaro
