/*
 * Each test drives level 112 by script and then asks the engine what a player would meet: which
 * element a ray hits, whether a note is usable, whether a quest's timestamp moved. The last test
 * writes single values into a save to probe the loader's bounds.
 */
#include "engine/driver/flow_steps.h"
#include "engine/pointer.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level112, ABeamThatStaysOnItsLensSolvesItsQuestOnce) {
    PlayedLevel level(112);
    level.playThrough("LaserActivateLeverLeft");
    const float solvedAt = CameraControls::hintHintTimestamp;
    level.play("wait 1");
    // Equal floats mean that nothing wrote the timestamp during the extra second on the lens.
    EXPECT_EQ(CameraControls::hintHintTimestamp, solvedAt);
}

TEST(Level112, TheSafeCannotBePressedWhileTheBridgeIsDown) {
    PlayedLevel level(112);
    level.play("wait 2\n tap BaseZoom BridgeC01");
    const Vector3 eye = level["camBridge_C_01"]->gameObject->position();
    const Vector3 dial = level["SafeLock"]->gameObject->position();
    // Five rays from the camera, through the dial's centre and points two units above, below and
    // beside it, must all meet BridgeC02 first.
    for (const Vector3 offset : {Vector3::zero, {0, 2, 0}, {0, -2, 0}, {2, 0, 0}, {-2, 0, 0}})
        EXPECT_EQ(CameraControls::elementUnder({eye, (dial + offset - eye).normalized()}), level["BridgeC02"]);
}

// The walkthrough finds it with the bridge up.
TEST(Level112, TheThirdNotesTargetsCanBeHitWhileTheBridgeIsDown) {
    PlayedLevel level(112);
    level.playThrough("LaserActivateLeverRight");
    level.play(R"(look -0.3 0.76
                  back to camBase
                  tap BridgeL01 BridgeL02 BridgeL03 BridgeL04 LaserL2
                  look 0.348 0.77)");
    EXPECT_TRUE(level["note3"]->usable);
}

TEST(Level112, ASaveWithAValueOutOfRangeIsRefused) {
    constexpr int pickedSquare = 108, firstSlot = 144, safeDigits = 360;
    EXPECT_TRUE(PlayedLevel(112).refusesSaveWith(pickedSquare, 0));
    EXPECT_TRUE(PlayedLevel(112).refusesSaveWith(firstSlot, 1));
    EXPECT_TRUE(PlayedLevel(112).refusesSaveWith(safeDigits, 4));
    // The same offset refuses 4 but loads 2, so the bound is on the value.
    EXPECT_FALSE(PlayedLevel(112).refusesSaveWith(safeDigits, 2));
}

}  // namespace
}  // namespace vellaro
