/*
 * Drives level 59 with scripted taps and checks what each part allows and when. A test builds its
 * own PlayedLevel, brings it to a point by walkthrough, script or elements set directly, lets the
 * stage run, and then reads visibility, stamps and the camera stack.
 */
#include "engine/level_base.h"
#include "lab/walk.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level59, TheBridgeStaysAwayAfterTheLanding) {
    PlayedLevel level(59);
    const auto walkthrough = Lab::Walkthrough::read(Lab::Walkthrough::fileOf(59));
    Lab::Walk(level.stage, walkthrough).play();
    for (const char* span : {"path1", "path2", "path3", "path4"}) EXPECT_FALSE(level[span]->visible) << span;
}

TEST(Level59, NeitherTheShipNorItsStartPanelCanBeReachedEarly) {
    PlayedLevel level(59);
    level.play("tap go1Zoom go2Zoom go3Zoom go4Zoom goClickZoom goShipZoom\n expect view camPanel");
    level.play("tap buttonPath goShipZoom windowZoom\n expect view camWindow");
    // A tap that cannot reach its element makes play() throw, so the exception itself shows that
    // the part is covered.
    for (const char* covered : {"tap startB1", "tap startB6", "tap buttonFly"})
        EXPECT_THROW(level.play(covered), std::runtime_error) << covered;
}

TEST(Level59, WhoLeavesForACloseUpWhileTheDoorButtonsSinkIsNotLockedThere) {
    PlayedLevel level(59);
    level.play("tap go1Zoom go2Zoom go3Zoom go4Zoom goClickZoom buttonPath goShipZoom");
    // Stamped directly, with no frame run in between, so the close-up is pushed before the buttons
    // have moved.
    for (const char* button : {"btn1", "btn8"}) LevelBase::stampNow(level[button]);
    CameraControls::pushCamera(level["camWindow"]);
    level.play("wait 3\n back\n wait 3\n expect view camShip");
    EXPECT_TRUE(LevelBase::wasStamped(level["door1"]));
    EXPECT_EQ(CameraControls::cameraStackLockIndex, CameraControls::cameraStack.size());
}

TEST(Level59, TwoLeversAtTheSameStopStartNoEngine) {
    PlayedLevel level(59);
    for (const char* lever : {"engineHandle1", "engineHandle2"}) LevelBase::stateSet(level[lever], 0.2f, true);
    level.stage.run(1);
    EXPECT_FALSE(LevelBase::wasStamped(level["engineRiser1"]));
    // The levers now stand at 0.8 and 0.2, two different stops.
    LevelBase::stateSet(level["engineHandle1"], 0.8f, true);
    level.stage.run(1);
    EXPECT_TRUE(LevelBase::wasStamped(level["engineRiser1"]));
}

}  // namespace
}  // namespace vellaro
