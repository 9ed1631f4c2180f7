/*
 * Plays through buying, replaying and watching hints by pushing the buttons of the real interface.
 * The fixture provides a bundle with recordings for two of three quests and starts the level;
 * solving a quest moves the help button on to the next one. Coins are followed both in memory and
 * in the progress file.
 */
#include "engine/hints/hint_bundle.h"
#include "engine/hints/walkthrough_system.h"
#include "lab/recording_writer.h"
#include "platform/core/content.h"
#include "platform/services/analytics.h"
#include "tests/frontend/in_game/in_game_test.h"

namespace vellaro {
namespace {

// The quests "First" and "Second" have hints, and "Third" has none.
struct HintScreensTest : InGameTest {
    // The bundle and the quests have to be in place before the level starts. Each recording is as
    // small as it can be: one camera entry and a duration of one second.
    HintScreensTest() {
        RecordingCompressed recording;
        recording.camera.emplace_back();
        recording.duration = 1;
        HintBundle bundle;
        for (const char* quest : {"First", "Second"}) {
            bundle.assets[HintBundle::assetName(levelId, quest)] = Lab::writeRecording(recording);
        }
        Content::provide(HintBundle::pathOf(levelId), std::string(asText(bundle.bytes())));
        script.init = [] { LevelBase::initQuests({"First", "Second", "Third"}); };
        startLevel();
    }

    // Besides answering, it checks that the replay screen agrees with the player of the recording
    // and that exactly one of the two screens is up.
    static bool replayShown() {
        EXPECT_EQ(shown("walkthroughScreen"), WalkthroughSystem::isPlaying());
        EXPECT_NE(shown("walkthroughScreen"), shown("gameplayScreen"));
        return shown("walkthroughScreen");
    }

    // An alias, not a copy: assigning to it changes the player's current progress.
    uint32_t& coins = PlayerSave::current.coins;
};

TEST_F(HintScreensTest, AHintCostsACoinOnceAndPlaysWithoutOneToo) {
    coins = 2;
    for (const char* button : {"helpButton", "watchHintButton"}) push(button);
    EXPECT_TRUE(replayShown());
    EXPECT_EQ(savedProgress().coins, 1u);
    EXPECT_THAT(Analytics::events(), testing::Contains("Quest_3_First"));
    push("walkthroughCloseButton");
    EXPECT_FALSE(replayShown());

    // The hint is already bought, so another button is offered and the coin count stays at 1.
    for (const char* button : {"helpButton", "replayHintButton"}) push(button);
    EXPECT_TRUE(replayShown());
    EXPECT_EQ(coins, 1u);
    backKey();
    EXPECT_FALSE(replayShown());

    coins = 0;
    // Moves on to "Second", which is not bought yet, while there are no coins left. Its hint plays
    // all the same and the count stays at 0 instead of wrapping around.
    LevelBase::solveQuest("First");
    push("helpButton");
    ASSERT_TRUE(shown("hintsWatchAllLevels"));
    push("watchHintButton");
    EXPECT_TRUE(replayShown());
    EXPECT_EQ(savedProgress().coins, 0u);
    EXPECT_EQ(logged("Initing hints"), 1);
}

TEST_F(HintScreensTest, OnlyAVideoWatchedToItsEndPaysForAHint) {
    for (const char* button : {"helpButton", "watchAds"}) push(button);
    EXPECT_EQ(widget("watchAds").get<CanvasGroup>()->alpha, 0.25f);
    // Leaves the video early, which is reported as skipped and brings no replay.
    backKey();
    run(6);
    EXPECT_EQ(logged("Ad reward finish state: Skipped"), 1);
    EXPECT_FALSE(replayShown());

    push("watchAds");
    run(6);
    EXPECT_TRUE(replayShown());
    EXPECT_EQ(savedProgress().coins, 1u) << "the coin that the player had is still there";
}

TEST_F(HintScreensTest, NothingIsSpentOnAHintThatCannotBeLoaded) {
    // Leaves "Third" as the open quest, the one without a recording.
    for (const char* quest : {"First", "Second"}) LevelBase::solveQuest(quest);
    for (const char* button : {"helpButton", "watchHintButton"}) push(button);
    EXPECT_FALSE(replayShown());
    EXPECT_TRUE(shown("hintMissing"));
    EXPECT_EQ(coins, 1u);

    // The video is watched to its end but there is no hint to spend the reward on, so the player
    // keeps it and goes from 1 coin to 2.
    push("watchAds");
    run(6);
    EXPECT_EQ(savedProgress().coins, 2u);
    backKey();
    push("helpButton");
    EXPECT_TRUE(shown("hintOffer")) << "it does not count as bought";
}

TEST_F(HintScreensTest, TheGlowPulsesFromHalfAMinuteOfBeingStuckUntilAMinuteAndAHalf) {
    // A copy, because the scene driver keeps the glow itself hidden.
    GameObject& glow = InGameUI::hintGlow->clone(InGameUI::hintGlow->parent());
    glow.setActive(true);
    const auto brightest = [&](float stuck) {
        float alpha = 0;
        for (int i = 0; i < 180; ++i) {
            // Moved along before each step, so the time being stuck stays the same while the pulse
            // runs. The 180 steps are there to catch its peak.
            CameraControls::hintHintTimestamp = LevelTime::time - stuck;
            step();
            alpha = std::max(alpha, glow.get<Image>()->color.a);
        }
        return alpha;
    };
    EXPECT_EQ(brightest(29.9f), 0);
    EXPECT_NEAR(brightest(31), 0.85f, 0.01f);
    EXPECT_NEAR(brightest(88), 0.85f, 0.01f);
    EXPECT_EQ(brightest(90.1f), 0);
}

}  // namespace
}  // namespace vellaro
