/*
 * Drives presses, drags and releases through a running level and checks which events the script
 * receives, which element takes the focus and how far the view or a crane turns. A press picks its
 * target first; the path that follows then decides between a tap, a drag of the element and a turn
 * of the camera. The camera's type, set on camMain after the level has started, changes that
 * decision. Tests that reuse a level clear the recorded events between gestures, because the list
 * keeps growing.
 */
#include "engine/progress/achievements.h"
#include "engine/progress/player_save.h"
#include "frontend/campaign.h"
#include "frontend/in_game_widgets.h"
#include "tests/support/level_test.h"

namespace vellaro {
namespace {

using namespace CameraControls;
using enum InteractionEventType;
using testing::ElementsAre;
using testing::IsEmpty;

struct PointerTest : LevelTest {
    // What the script finds focused when the place is tapped.
    std::string tapped(Vector3 place) {
        std::string name = "nothing";
        // The handler refers to the local name, so it is taken off again before the function
        // returns. It looks during Up, while the pressed element still has the focus.
        script.processEvent = [&](InteractionEventType type) {
            if (type == Up && focusObject && focusObject->focused) name = focusObject->name;
        };
        click(pixelOf(place));
        script.processEvent = {};
        return name;
    }

    void startLookingAround(CameraType type) {
        startLevel(R"(thing "lever" {}, thing "crane" { at = {0, 30, 0} })");
        element("camMain")->cameraType = type;
    }

    const Vector2 emptySpot{500, 800};
};

TEST_F(PointerTest, ShortPathIsATapAndALongOneIsNot) {
    startLevel(R"(thing "lever" {})");
    dragBy(element("lever"), {1.7f, 0}, 2);
    EXPECT_THAT(events, ElementsAre(Drag, Drag, Up, DragEnd));

    events.clear();
    press(emptySpot);
    moveTo(emptySpot + Vector2{120, 0});
    // The pointer is back where it began, but it has travelled 240 pixels, and the length of the
    // path decides. The still frame after it brings the frame's own difference to zero, so that
    // cannot be what rules out the tap.
    moveTo(emptySpot);
    step();
    EXPECT_EQ(differenceFrame, Vector3::zero);
    release();
    EXPECT_THAT(events, ElementsAre(Drag, Drag, Drag, DragEnd)) << "there and back again counts";
}

TEST_F(PointerTest, DifferenceIsPressMinusPointerOnTheScreenQuad) {
    startLevel();
    press({0, 400});
    moveTo({720, 400 + 128});
    // Both axes share one scale of about 0.00815 units a pixel: 720 pixels give 5.868 and 128 give
    // 1.043. The signs are negative because the pointer's position is subtracted from that of the
    // press.
    EXPECT_THAT(difference, IsNear(Vector3{-5.868f, -1.043f, 0}, 0.01f));
}

TEST_F(PointerTest, PressReachesTheNearestThingThatMayBePressed) {
    startLevel(R"(thing "wall" { at = {0, 0, -6}, groups = {2} }, thing "back" { at = {0, 0, 3}, groups = {2, 1} },
                  thing "front" {}, thing "wire" { at = {4, 0, 0}, size = 0.05 },
                  thing "grip" { at = {-4, 0, 0}, tags = { {"fw", "door"} } },
                  thing "gate" { at = {0, 9, 0}, thing "door" { groups = {} } })");
    // The wall stands in front but belongs to group 2 alone, so the press passes through it. The
    // back piece is in group 2 as well and can still be pressed, thanks to group 1.
    EXPECT_EQ(tapped({}), "front");
    element("front")->usable = false;
    EXPECT_EQ(tapped({}), "back");

    // The wire reaches just 0.025 from its centre, yet a tap 0.4 away finds it and one 0.7 away
    // does not: small things are given a margin.
    EXPECT_EQ(tapped({4.4f, 0, 0}), "wire");
    EXPECT_EQ(tapped({4.7f, 0, 0}), "nothing");

    // The fw tag hands the press on to the door, which is far from the place tapped. Once the door
    // is invisible, the grip keeps the press for itself.
    EXPECT_EQ(tapped({-4, 0, 0}), "gate.door");
    element("gate.door")->visible = false;
    EXPECT_EQ(tapped({-4, 0, 0}), "grip");
}

TEST_F(PointerTest, InterfaceTakesThePressFromWhatLiesBehindIt) {
    startLevel(R"(thing "wall" { size = {90, 90, 1} })");
    const Vector2 slot = InGameUI::slots[0]->rect().screenPosition();
    press(slot);
    EXPECT_EQ(focusObject, fakeGuiElement);
    EXPECT_FALSE(element("wall")->focused || element("wall")->hit);
    release();

    // A view that can turn would show a drag leaking through the slot as a change of axisX, even
    // with no event sent.
    element("camMain")->cameraType = CameraType::LookX100;
    events.clear();
    dragBy(slot, {2, 0});
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(escapeCamera->axisX, 0);
}

TEST_F(PointerTest, PressThatBeginsWhileBlockedIsIgnoredToItsEnd) {
    startLevel(R"(view "camFar" { at = {0, 0, 200} })");
    pushCamera(element("camFar"));
    step();
    press(emptySpot);
    // By the release the camera has arrived and input is open again, but the press began too early
    // to count.
    settle();
    release();
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(PointerTest, PressEndsOnceWhenInputIsSwitchedOff) {
    startLevel(R"(thing "lever" {}, view "camSide" { at = {30, 0, 0} })");
    press(pixelOf(element("lever")));
    // Input goes off in mid-press. Both this and the later release could end the press, so a
    // single Up and a single DragEnd show that one of them did.
    showActionCamera(element("camSide"), 0.2f, 0, 0);
    run(1);
    release();
    EXPECT_THAT(events, ElementsAre(Drag, Up, DragEnd));
}

TEST_F(PointerTest, FaultInTheScriptDoesNotLeaveThePressHanging) {
    script.processEvent = [](InteractionEventType type) {
        if (type == Up) raiseAbsent();
    };
    startLevel(R"(thing "lever" {})");
    tap(element("lever"));
    // The extra frames give a press that was still held the chance to send more events.
    step(3);
    EXPECT_THAT(events, ElementsAre(Up, DragEnd));
    expectedErrors = 1;
}

TEST_F(PointerTest, DragTurnsTheViewWithinItsLimits) {
    using enum CameraType;
    // A unit of drag turns the view 20 degrees the opposite way, and the limits come after that.
    // For LookX50, -3 units make 60, held to 25; LookYP40 runs from 0 to 40, so a turn to -20
    // stays at 0. LookX360 wraps instead: -19 units make 380, which is 20, and 1 unit makes -20,
    // which is 340.
    const struct {
        CameraType type;
        Vector2 drag, look;
    } cases[] = {
        {LookX50, {-3, 0}, {25, 0}},  {LookX100, {3, 1}, {-50, 0}}, {LookX250, {-3, 0}, {60, 0}},
        {LookYP40, {1, -3}, {0, 40}}, {LookYP40, {0, 1}, {0, 0}},   {LookX360, {-19, 0}, {20, 0}},
        {LookX360, {1, 0}, {340, 0}},
    };
    startLevel();
    for (const auto& [type, units, look] : cases) {
        element("camMain")->cameraType = type;
        // The cases share one level, so the turn of the case before has to be undone, committed
        // part included.
        escapeCamera->axisX = escapeCamera->commitedAxisX = escapeCamera->axisY = escapeCamera->commitedAxisY = 0;
        dragBy(emptySpot, units);
        EXPECT_THAT((Vector2{escapeCamera->commitedAxisX, escapeCamera->commitedAxisY}), IsNear(look, 0.01f));
        EXPECT_THAT(mainCamera->object().forward(),
                    IsNear(Quaternion::euler(look.y, look.x, 0) * Vector3::forward, 1e-3f));
    }
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(PointerTest, LookAroundLeavesTheLevelOnlyTapsAndPriorityDrags) {
    startLookingAround(CameraType::LookX100);
    dragBy(element("lever"), {0.05f, 0}, 2);
    EXPECT_THAT(events, ElementsAre(Up));

    events.clear();
    element("lever")->dragPriority = true;
    dragBy(element("lever"), {2, 0}, 1);
    EXPECT_THAT(events, ElementsAre(Drag, DragEnd));
    EXPECT_EQ(escapeCamera->axisX, 0);

    events.clear();
    element("lever")->dragPriority = false;
    // Half a unit is already too long for a tap in this view, though 1.7 units still passed for
    // one in the first test.
    dragBy(element("lever"), {0.5f, 0});
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(PointerTest, DragTurnsTheCraneInPlaceOfTheView) {
    using enum CameraType;
    const struct {
        CameraType type;
        // Euler angles come back between 0 and 360, so 345 is a pitch of -15.
        float pitch, yaw;
    } cases[] = {
        {LookCraneFree, 15, 20},
        {LookCraneFree2, 15, 20},
        {LookCraneFree2InvertY, 345, 20},
        // One degree for each unit and each of the two frames; and with a fixed view only a drag on the crane counts.
        {LookCraneHorizontal, 0, 4},
        {Fixed, 0, 0},
    };
    for (const auto& [type, pitch, yaw] : cases) {
        startLookingAround(type);
        element("camMain")->cameraCrane = element("crane");
        element("camMain")->cameraMaxX = 20;
        dragBy(emptySpot, {-2, 1}, 1);
        EXPECT_THAT(element("crane")->gameObject->eulerAngles(), IsNear(Vector3{pitch, yaw, 0}, 0.05f));
    }
    EXPECT_THAT(events, IsEmpty());
}

// A view that circles its crane's pivot, or watches a crane that it turns, sees the side of it that faces the view go
// the finger's way only when the crane yaws against the way that it turns a view about itself.
TEST_F(PointerTest, ACraneWhosePivotIsInViewYawsTheOtherWay) {
    using enum CameraType;
    for (const CameraType type : {LookCraneFree, LookCraneFree2, LookCraneHorizontal}) {
        float yaw[2];
        for (const bool shown : {false, true}) {
            startLevel(shown ? R"(thing "crane" { at = {0, 5, 0} })" : R"(thing "crane" { at = {0, 30, 0} })");
            element("camMain")->cameraType = type;
            element("camMain")->cameraCrane = element("crane");
            dragBy(emptySpot, {-2, 0}, 1);
            // Brings the yaw into a signed range, where 340 reads as -20, so that the two
            // directions can be compared.
            yaw[shown] = deltaAngle(0, element("crane")->gameObject->eulerAngles().y);
        }
        // Without this, a crane that never moved would pass the next check with two zeros.
        EXPECT_GT(std::abs(yaw[false]), 1) << int(type);
        EXPECT_NEAR(yaw[true], -yaw[false], 0.05f) << int(type);
    }
}

TEST_F(PointerTest, AllButTwoJarsClearTheLevel) {
    levelId = 118;
    PlayerSave::init();
    PlayerSave::LevelBytes& cleared = PlayerSave::current.allBreakablesOnLevel;
    for (const int id : Menu::campaign) cleared[id - 1] = id != levelId;
    std::string jars;
    // The script works out the places: 3n - 7 sets the four pots at x = -4, -1, 2 and 5.
    for (const char* n : {"1", "2", "3", "4"})
        jars += std::string("thing 'pot") + n + "' { at = {3 * " + n +
                " - 7, 0, 0}, tags = {{'break'}}, thing 'shard' { groups = {} } },";
    startLevel(jars);

    tap(element("pot1"));
    // The second tap on the same pot must not count as another jar. Two different ones out of four
    // are needed, and pot3 is the second.
    tap(element("pot1"));
    EXPECT_TRUE(LevelBase::wasStamped(element("pot1.shard")));
    EXPECT_EQ(GameObject::find("Smoke")->position(), (Vector3{-4, 0.9f, 0}));
    EXPECT_EQ(cleared[levelId - 1], 0);
    EXPECT_FALSE(reported(GameServices::achievementMasterOfDestruction));

    tap(element("pot3"));
    EXPECT_EQ(cleared[levelId - 1], 1);
    EXPECT_TRUE(reported(GameServices::achievementClumsy));
    EXPECT_TRUE(reported(GameServices::achievementMasterOfDestruction));
}

}  // namespace
}  // namespace vellaro
