/*
 * Flies the main camera between named viewpoints and checks its path, the length of its flights in
 * frames, and the stack that is left. A test builds a level from the viewpoints text, asks for a
 * move by pushing, replacing, popping or going back, and steps until cameraInTransition clears. A
 * request made during a flight may be dropped or have to wait, so tests settle between moves
 * unless that is what they examine. The stack and the widgets live outside the fixture and are
 * read directly.
 */
#include "engine/audio/audio_lib.h"
#include "frontend/action_camera_frame.h"
#include "frontend/in_game_widgets.h"
#include "platform/core/device.h"
#include "tests/support/level_test.h"

namespace vellaro {
namespace {

using namespace CameraControls;
using testing::ElementsAre;

// camRoof is 120 units up to make a long path, and the via points lie 30 units aside, where a
// straight flight to camDoor would not come near them. camAside is only half a unit off but turned
// by 90 degrees.
constexpr const char* viewpoints = R"(
    view "camDoor" { at = {0, 0, 20} }, view "camRoof" { at = {0, 120, -20} },
    view "via1" { at = {-30, 0, -20} }, view "via2" { at = {-30, 0, 20} },
    view "camAside" { at = {0.5, 0, -20}, yaw = 90 })";

struct CameraTest : LevelTest {
    static GameObject& camera() { return mainCamera->object(); }

    static std::vector<std::string> stackNames() {
        std::vector<std::string> names;
        for (const CameraEntry& entry : cameraStack) names.push_back(entry->reference->name);
        return names;
    }

    static void goTo(std::string_view viewpoint, const CameraMove& move = {}) {
        pushCamera(element(viewpoint), move);
        settle();
    }

    // Steps before it looks, so the answer is at least 1 even if nothing is flying.
    static int framesInTransition() {
        int frames = 0;
        do step(), ++frames;
        while (cameraInTransition);
        return frames;
    }

    // The via points that the camera comes near, in order.
    static std::vector<std::string> passed() {
        std::vector<std::string> names;
        // Always runs for five seconds and does not stop on arrival, so the flight has to fit into
        // that time.
        for (int frame = 0; frame < 300; ++frame, step()) {
            for (const ElementRef& via : family("via")) {
                if (distance(camera().position(), via->gameObject->position()) < 2 && !contains(names, via->name))
                    names.push_back(via->name);
            }
        }
        return names;
    }
};

TEST_F(CameraTest, FliesInFromBehindTheFirstViewpoint) {
    enterLevel(viewpoints);
    // Read before settling, while the camera is still at the start of its approach.
    EXPECT_THAT(camera().position(), IsNear(Vector3{0, 0, -50}, 0.1f));
    EXPECT_FALSE(pointerBlocked());
    settle();
    EXPECT_THAT(camera().forward(), IsNear(Vector3::forward, 1e-5f));
}

TEST_F(CameraTest, OpeningSpinHoldsThenTurnsAndBlocksThePointer) {
    // Has to be set before the level is entered, because the opening reads the mode.
    script.init = [] { firstCameraMode = FirstCameraMode::Spin180; };
    enterLevel(viewpoints);
    run(0.5f);
    EXPECT_THAT(camera().forward(), IsNear(Vector3::back, 1e-4f));
    EXPECT_TRUE(pointerBlocked());
    run(5);
    EXPECT_THAT(camera().forward(), IsNear(Vector3::forward, 0.01f));
    EXPECT_FALSE(pointerBlocked());
}

TEST_F(CameraTest, LongPathsTakeLongerBothWays) {
    startLevel(viewpoints);
    // The spring reaches 88 % after 1.83 times its time: 0.4 s for a short path, 0.8 s for one of 120 units.
    pushCamera(element("camDoor"));
    // 0.4 s times 1.83 is 0.73 s, or 44 frames; the long path doubles that to 88.
    EXPECT_NEAR(framesInTransition(), 44, 1);
    back();
    settle();
    pushCamera(element("camRoof"));
    EXPECT_NEAR(framesInTransition(), 88, 1);
    back();
    EXPECT_NEAR(framesInTransition(), 88, 1);
    // Twice the speed halves the 88 frames of this path.
    pushCamera(element("camRoof"), {.speed = 2});
    EXPECT_NEAR(framesInTransition(), 44, 1);
}

TEST_F(CameraTest, EndOfTheLevelSlowsOnlyTheFlightsAfterIt) {
    startLevel(viewpoints);
    goTo("camDoor");
    finishLevel({});
    step();
    // Finishing the level must not disturb a camera that has already arrived.
    EXPECT_NEAR(camera().position().z, 20, 1e-3f);
    pushCamera(element("camMain"));
    // The same distance takes 44 frames during play, so the end of the level stretches it 2.25
    // times.
    EXPECT_NEAR(framesInTransition(), 99, 1);
}

TEST_F(CameraTest, BackRetracesTheWayIn) {
    startLevel(viewpoints);
    pushCamera(element("camDoor"), {.via = family("via")});
    EXPECT_THAT(passed(), ElementsAre("via1", "via2"));
    EXPECT_TRUE(isBackButtonActive());
    // Goes through the real button, so its position and its click handling are tested along with
    // the way back.
    click(InGameUI::backButton->rect().screenPosition());
    EXPECT_THAT(passed(), ElementsAre("via2", "via1"));
    EXPECT_THAT(stackNames(), ElementsAre("camMain"));
    EXPECT_FALSE(isBackButtonActive());
}

TEST_F(CameraTest, DroppedRequestsLeaveTheStackAlone) {
    startLevel(viewpoints);
    pushCamera(element("camDoor"));
    // The flight to camDoor is still under way, so this push and the replacement after it are both
    // dropped.
    pushCamera(element("camRoof"));
    replaceCamera(element("camRoof"));
    settle();
    // camDoor is already on top, and replacing it with itself changes nothing.
    replaceCamera(element("camDoor"));
    settle();
    EXPECT_THAT(stackNames(), ElementsAre("camMain", "camDoor"));

    replaceCamera(element("camRoof"));
    settle();
    EXPECT_THAT(stackNames(), ElementsAre("camMain", "camRoof"));
    goTo("camDoor");
    // The stack is camMain, camRoof, camDoor at this point. Removing loops cuts it back to the
    // camRoof it already holds, where a plain push would add a second one.
    goTo("camRoof", {.removeLoops = true});
    EXPECT_THAT(stackNames(), ElementsAre("camMain", "camRoof"));
}

TEST_F(CameraTest, LockCountsTheWaitingPush) {
    startLevel(viewpoints);
    pushCamera(element("camDoor"));
    // Called while camDoor is still on its way. The lock has to count it as arrived, or the pop
    // below would lead back to camMain.
    limitCameraStackFromHere();
    settle();
    popCamera();
    settle();
    EXPECT_EQ(getCurrentCamera()->name, "camDoor");

    // Five entries of leeway are more than the stack has, so the lock no longer holds back the
    // first pop.
    limitCameraStackFromHere(5);
    popCamera();
    popCamera();
    settle();
    EXPECT_THAT(stackNames(), ElementsAre("camMain")) << "the last entry stays, whatever the lock";
}

TEST_F(CameraTest, BackFirstRecentresATurnedView) {
    startLevel(viewpoints);
    element("camDoor")->cameraType = CameraType::LookX100;
    // The override makes the camera arrive already turned by 50 degrees, without any dragging.
    goTo("camDoor", {.axisAngleOverride = 50});
    back();
    // The first back only turns the view to the middle, in a third of a second, and leaves the
    // stack as it was.
    EXPECT_NEAR(framesInTransition(), 20, 1);
    EXPECT_EQ(getCurrentCamera()->name, "camDoor");
    EXPECT_EQ(escapeCamera->commitedAxisX, 0);
    back();
    settle();
    EXPECT_EQ(getCurrentCamera()->name, "camMain");
}

TEST_F(CameraTest, LookAroundHintFlaresAfterArrivalAndLeavesATrace) {
    startLevel(viewpoints);
    element("camDoor")->cameraType = CameraType::LookX360;
    // A reference, so each check below reads the alpha of that moment.
    const float& alpha = InGameUI::rotationHintXImage->color.a;
    pushCamera(element("camDoor"));
    run(0.45f);
    EXPECT_EQ(alpha, 0);
    run(0.1f);
    // Within a tenth of a second the hint goes from nothing to about 0.6; a second later it has
    // sunk to the 0.2 at which it rests.
    EXPECT_NEAR(alpha, 0.6f, 0.02f);
    run(1);
    EXPECT_FLOAT_EQ(alpha, 0.2f);
}

TEST_F(CameraTest, WalkingSoundLastsAsLongAsTheWalkInEitherDirection) {
    script.init = [] {
        // The pair is given as camDoor, camMain, but the first flight goes from camMain to
        // camDoor. One entry therefore has to serve both directions.
        LevelBase::initMovementSounds({{element("camDoor"), element("camMain"), Sound(AudioLib::portalAmbience)}});
    };
    startLevel(viewpoints);
    const Sound& steps = LevelBase::movementSounds[0].sound;
    EXPECT_FALSE(steps.isPlaying());
    pushCamera(element("camDoor"));
    run(0.3f);
    EXPECT_TRUE(steps.isPlaying());
    run(1.5f);
    // The flight is over after about 0.73 s, and 1.8 s have passed.
    EXPECT_FALSE(steps.isPlaying());
    back();
    run(0.3f);
    EXPECT_TRUE(steps.isPlaying());
}

TEST_F(CameraTest, FieldOfViewFollowsTheScreen) {
    startLevel();
    for (const auto [aspect, degrees] :
         {Vector2{0.46f, 90}, {0.53125f, 86}, {0.5625f, 82}, {0.65625f, 79}, {1.5f, 76}}) {
        // The height stays and the width follows the aspect, so the narrowest screen comes first
        // and gets the widest angle.
        Screen::width = roundToInt(Screen::height * aspect);
        step();
        EXPECT_FLOAT_EQ(mainCamera->fieldOfView, degrees);
    }
}

TEST_F(CameraTest, ActionCameraCutsToAFarTargetAndHoldsUpPushes) {
    startLevel(viewpoints);
    showActionCamera(element("camRoof"), 2, 1, 0.5f);
    pushCamera(element("camDoor"));
    // After 0.75 s the frame is half drawn and the camera still at home. After 3.75 s it is at the
    // far target with the frame half faded, and by 4.05 s the frame is gone and the waiting push
    // has gone through.
    run(0.75f);
    EXPECT_NEAR(camera().position().y, 0, 1e-3f);
    EXPECT_NEAR(InGameUI::actionCameraFrame->get<ActionCameraFrame>()->extent, 0.5f, 1e-3f);
    EXPECT_EQ(InGameUI::gameplay->alpha, 0);
    run(3);
    EXPECT_EQ(camera().position().y, 120);
    EXPECT_NEAR(InGameUI::actionCameraFrame->get<CanvasGroup>()->alpha, 0.5f, 1e-3f);
    EXPECT_EQ(getCurrentCamera()->name, "camMain");
    run(0.3f);
    EXPECT_FALSE(InGameUI::actionCameraFrame->activeSelf());
    EXPECT_EQ(getCurrentCamera()->name, "camDoor");
}

TEST_F(CameraTest, ActionCameraPansToANearTargetAndBack) {
    startLevel(viewpoints);
    showActionCamera(element("camAside"), 1, 0, 1);
    // One second to turn, one to hold and one to turn back. The samples fall at 0.5, 1.5, 2.5 and
    // 3.5 s: halfway there, holding, halfway back, and done.
    for (const auto [seconds, yaw] : {Vector2{0.5f, 45}, {1, 90}, {1, 45}, {1, 0}}) {
        run(seconds);
        // Measured as a difference from zero, so that a yaw just below 360 counts as almost none.
        EXPECT_NEAR(deltaAngle(0, camera().eulerAngles().y), yaw, 0.1f);
        EXPECT_NEAR(camera().position().x, 0, 1e-3f);
    }
}

}  // namespace
}  // namespace vellaro
