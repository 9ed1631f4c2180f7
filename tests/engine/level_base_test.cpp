/*
 * Covers the shared level logic on one knob: values and their range, timed runs, hotspots, timers,
 * drags, quests and the tutorial hand. An element carries a current value, which is shown, and a
 * committed one, from which offsets and hotspot picks are measured. Tests change these through the
 * LevelBase functions or through simulated touches, and use run to let time pass.
 */
#include "engine/audio/audio_lib.h"
#include "frontend/in_game_widgets.h"
#include "platform/scene/mesh.h"
#include "tests/support/level_test.h"

namespace vellaro {
namespace {

using namespace LevelBase;

struct LevelBaseTest : LevelTest {
    LevelBaseTest() {
        // Has to be set before startLevel, which runs it.
        script.init = [] {
            element("knob")->animateMaterialTo = 3;
            element("knob")->soundActivate = Sound(AudioLib::lever);
        };
        startLevel(R"(thing "knob" { material = { floats = { _Highlight = 1 } } })");
        knob = element("knob");
    }

    ElementRef knob;
};

TEST_F(LevelBaseTest, ValuesKeepToTheirRange) {
    // The result is the change of the current value. The second call goes from 0.5 to the
    // committed 0 plus 0.25, hence -0.25; the third is clamped at 1 and so adds 0.75.
    EXPECT_EQ(stateOffset(knob, 0.5f, false), 0.5f);
    EXPECT_EQ(stateOffset(knob, 0.25f, true), -0.25f) << "measured from the committed value";
    EXPECT_EQ(stateOffset(knob, 9, true), 0.75f);
    // A bound that is no number is left as it was. The new upper bound pulls in the current value
    // but not the committed one.
    boundsSet(knob, notANumber, 0.5f);
    EXPECT_EQ(knob->current, 0.5f);
    EXPECT_EQ(knob->commited, 1);

    knob->repeatMode = RepeatMode::Repeat;
    boundsSet(knob, 0, 1);
    // The range is half open, so 1 wraps to 0. Adding 1 to -1e-9 rounds to exactly 1 in a float,
    // which must also come out as 0.
    for (const auto [value, wrapped] : {Vector2{1.25f, 0.25f}, {1, 0}, {-0.25f, 0.75f}, {-1e-9f, 0}})
        EXPECT_EQ(knob->inRange(value), wrapped) << value;
}

TEST_F(LevelBaseTest, ARunWaitsMovesPausesAndTurnsBack) {
    // Runs at 2 per second after a delay of half a second. A further stamp in the same direction
    // is refused while it lasts.
    EXPECT_TRUE(stampNow(knob, 2, 0.5f));
    run(0.5f);
    EXPECT_FALSE(stampNow(knob, 2));
    EXPECT_NEAR(knob->current, 0, 1e-4f);
    run(0.25f);
    // After 0.25 s of motion the value is 0.5, and halfway from 1 to 3 the highlight is 2.
    EXPECT_NEAR(knob->gameObject->get<MeshRenderer>()->material().getFloat("_Highlight"), 2, 1e-3f);

    knob->paused = true;
    run(1);
    knob->paused = false;
    run(0.1f);
    // The paused second does not count: 0.35 s of motion at 2 per second make 0.7.
    EXPECT_NEAR(knob->commited, 0.7f, 1e-3f);

    // The other direction is accepted in mid-run and starts from 0.7, so it reaches 0.2 after half
    // a second and 0 after 0.7 s.
    EXPECT_TRUE(stampNow(knob, -1));
    run(0.5f);
    EXPECT_NEAR(knob->current, 0.2f, 1e-3f);
    EXPECT_TRUE(isAnimating(knob));
    run(0.3f);
    EXPECT_FALSE(isAnimating(knob));
}

TEST_F(LevelBaseTest, SkippedStampsAreSilent) {
    knob->soundSkipPlays = 2;
    stampNow(knob, 1);
    // Each stamp reverses the one before, so none is refused and each uses up one skip.
    stampNow(knob, -1);
    EXPECT_FALSE(knob->soundActivate.isPlaying());
    stampNow(knob, 1);
    EXPECT_TRUE(knob->soundActivate.isPlaying());
}

TEST_F(LevelBaseTest, HotspotIsPickedByTheCommittedValueAndCommitsOnArrival) {
    const Hotspots quarters = regularHotspots(4);
    stateSet(knob, 0.375f, true);
    stateSet(knob, 0.45f, false);
    // The committed 0.375 is as far from 0.25 as from 0.5, while the current 0.45 would have
    // picked index 2.
    EXPECT_EQ(pickHotspotIndex(knob, quarters), 1) << "the first of two equal ones";
    // The distance of 0.625 is within the second one's width of 1, whereas 0.125 exceeds the first
    // one's 0.1.
    EXPECT_EQ(pickHotspotIndex(knob, {{0.25f, 0.1f}, {1, 1}}), 1) << "a wide one draws from afar";
    EXPECT_EQ(pickHotspot(knob, {}), nullptr);

    moveTowardsHotspot(knob, quarters[1], -0.15f);
    EXPECT_FLOAT_EQ(knob->current, 0.3f);
    EXPECT_EQ(selectedHotspot(knob, quarters), -1);
    // The sign of the step does not matter, as both calls move down towards 0.25. The last 0.05 is
    // less than the step, so the value stops there and is committed.
    moveTowardsHotspot(knob, quarters[1], 0.15f);
    EXPECT_EQ(selectedHotspot(knob, quarters), 1);
}

TEST_F(LevelBaseTest, TimerFiresOnlyAfterItsTime) {
    float timer = idleTimer;
    EXPECT_FALSE(waitForTimer(timer, 0, true));
    LevelTime::time = 2;
    stampTimer(timer);
    LevelTime::time = 3;
    // Stamping a running timer keeps its first time, 2. At 3 exactly one second has passed, which
    // is not yet enough; 3.01 is.
    stampTimer(timer);
    EXPECT_FALSE(waitForTimer(timer, 1, true));
    LevelTime::time = 3.01f;
    EXPECT_TRUE(waitForTimer(timer, 1, false));
    // The last argument stops the timer as it fires; with false it goes on and can fire again.
    EXPECT_TRUE(waitForTimer(timer, 1, true));
    EXPECT_FALSE(timerActive(timer));
}

TEST_F(LevelBaseTest, KnobFollowsTheCirclingFingerAndDoesNotJumpBetweenDrags) {
    script.processEvent = [&](InteractionEventType type) { dragRotate(type, knob); };
    circle(knob, 0.625f);
    EXPECT_NEAR(knob->commited, 0.625f, 1e-3f);
    const Vector2 above = pixelOf(knob) + Vector2{0, 100}, right = pixelOf(knob) + Vector2{100, 0};
    // The finger comes down elsewhere than the circle ended. The clockwise quarter takes 0.625 to
    // 0.375 only if the press itself adds nothing.
    press(above);
    step();
    moveTo(right, 5);
    release();
    EXPECT_NEAR(knob->commited, 0.375f, 1e-3f);
}

TEST_F(LevelBaseTest, KnobTurnsFromWhereTheFingerWentDown) {
    bool listening = true;
    script.processEvent = [&](InteractionEventType type) {
        if (listening) dragRotate(type, knob);
    };
    const Vector2 hub = pixelOf(knob);
    press(hub + Vector2{0, 100});
    moveTo(hub + Vector2{-100, 0});
    EXPECT_NEAR(knob->current, 0.25f, 1e-3f) << "the move in the first frame of the press already turns it";

    // The script misses this DragEnd. If the old finger position on the left were kept, the new
    // press below would add a quarter of its own, and the end value would be 0.75.
    listening = false;
    release();
    listening = true;
    press(hub + Vector2{0, -100});
    moveTo(hub + Vector2{100, 0});
    release();
    EXPECT_NEAR(knob->commited, 0.5f, 1e-3f) << "a drag whose DragEnd went elsewhere leaves no bearings behind";
}

TEST_F(LevelBaseTest, QuestsChainAndShowTheHelpButton) {
    initQuests({"Key", "Door", "Portal"}, {"Key"});
    solveQuest("Door");
    EXPECT_EQ(logged("Quest not open"), 0);
    // The name passed is an entry of the very list that the call shortens, so it must not be lost
    // with its removal.
    solveQuest(openQuests.front(), {"Door"});
    // Solving Key again is logged, yet its follow-up Portal is still opened.
    solveQuest("Key", {"Portal"});
    EXPECT_EQ(logged("Quest not open: 'Key'"), 1);
    EXPECT_EQ(openQuests, (Quests{"Door", "Portal"}));
    step();
    EXPECT_TRUE(InGameUI::helpButton->activeSelf());
    solveQuest("Door");
    solveQuest("Portal");
    step();
    EXPECT_FALSE(InGameUI::helpButton->activeSelf());
}

TEST_F(LevelBaseTest, TutorialHandGlidesOverItsTarget) {
    const Handle<Image> hand = InGameUI::tutorialDragDown;
    hand->object().setActive(true);
    LevelTime::time = 1.5f + 1.25f / 2;
    // Half the glide is over at this time, so the hand is at {2, 4, 0} plus half of {0, -2, 0}.
    animateTutorialObject(hand, {2, 4, 0}, {0, -2, 0}, 0.5f);
    EXPECT_THAT(hand->rect().screenPosition(), IsNear(pixelOf({2, 3, 0}), 0.1f));
    EXPECT_NEAR(hand->color.a, 0.45f, 1e-4f);
}

}  // namespace
}  // namespace vellaro
