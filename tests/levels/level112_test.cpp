#include "engine/driver/flow_steps.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level112, ABeamThatStaysOnItsLensSolvesItsQuestOnce) {
    PlayedLevel level(112);
    level.playThrough("LaserActivateLeverLeft");
    const float solvedAt = CameraControls::hintHintTimestamp;
    level.play("wait 1");
    EXPECT_EQ(CameraControls::hintHintTimestamp, solvedAt);
}

TEST(Level112, ASaveWithAValueOutOfRangeIsRefused) {
    constexpr int pickedSquare = 108, firstSlot = 144, safeDigits = 360;
    EXPECT_TRUE(PlayedLevel(112).refusesSaveWith(pickedSquare, 0));
    EXPECT_TRUE(PlayedLevel(112).refusesSaveWith(firstSlot, 1));
    EXPECT_TRUE(PlayedLevel(112).refusesSaveWith(safeDigits, 4));
    EXPECT_FALSE(PlayedLevel(112).refusesSaveWith(safeDigits, 2));
}

}  // namespace
}  // namespace vellaro
