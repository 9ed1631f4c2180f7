/*
 * Tests the full-screen overlays for rewarded videos and achievements by pressing their buttons
 * and reading their labels. Video results arrive through a callback that appends to a list in the
 * fixture, so both their number and their order can be checked. Simulated time decides whether a
 * video counts as watched to its end. The achievements overlay is closed by button and by key.
 */
#include "platform/core/device.h"
#include "platform/core/input.h"
#include "platform/services/achievements_screen.h"
#include "platform/services/rewarded_video.h"
#include "platform/services/service_screen.h"
#include "platform/ui/text.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

using RewardedVideo::Result;
using testing::ElementsAre;

struct ServiceScreensTest : RuntimeTest {
    void showVideo() {
        RewardedVideo::show("placement", [this](Result result) { results.push_back(result); });
    }

    // The object must exist, as the result of the search is dereferenced unchecked; the click
    // lands at the centre of its rectangle.
    static void press(const char* button) { click(UiRect::of(*GameObject::find(button)).screenRect().center()); }

    static std::string textIn(const char* object, const char* label) {
        return GameObject::find(object)->descendant(label)->get<Text>()->text;
    }

    std::vector<Result> results;
};

TEST_F(ServiceScreensTest, OnlyAVideoWatchedToItsEndFinishes) {
    RewardedVideo::initialize("game", false);
    showVideo();
    run(4.5f);
    EXPECT_EQ(textIn("RewardedVideo", "countdown"), "1");
    press("skip");
    run(1);
    EXPECT_THAT(results, ElementsAre(Result::Skipped));

    showVideo();
    // Loading another scene while a video runs ends it as skipped, which is the second result
    // below; its callback is still called exactly once.
    loadSceneText("return {}");
    step();
    showVideo();
    // Six seconds are enough to reach the end, whereas at 4.5 the countdown still read 1.
    run(6);
    EXPECT_THAT(results, ElementsAre(Result::Skipped, Result::Skipped, Result::Finished));
    EXPECT_TRUE(RewardedVideo::isReady("placement"));
}

TEST_F(ServiceScreensTest, AVideoThatIsNotReadyFailsOnALaterFrame) {
    // Of three requests two fail: this one comes before initialize(), and the last one while the
    // second is still showing.
    showVideo();
    RewardedVideo::initialize("game", false);
    showVideo();
    showVideo();
    // No callback may run inside show() itself; the failures wait for the next frame.
    EXPECT_THAT(results, ElementsAre());
    step();
    EXPECT_THAT(results, ElementsAre(Result::Failed, Result::Failed));
}

TEST_F(ServiceScreensTest, AchievementsShowWhichAreUnlockedUntilClosed) {
    const Achievement all[] = {{"a", "First"}, {"b", "Second"}};
    // "withdrawn" matches no achievement in the list and must not be counted, so the tally is 1 /
    // 2 and not 2 / 2.
    const std::string unlocked[] = {"b", "withdrawn"};
    Screen::width = 400;  // the close button must stay within reach
    showAchievementsScreen(all, unlocked);
    EXPECT_EQ(textIn("locked", "title"), "First");
    EXPECT_EQ(textIn("unlocked", "title"), "Second");
    EXPECT_EQ(textIn("Achievements", "tally"), "1 / 2");
    EXPECT_LT(UiRect::of(*GameObject::find("close")).screenPosition().x, Screen::width);
    press("close");
    EXPECT_FALSE(ServiceScreen::isOpen());

    showAchievementsScreen(all, unlocked);
    Input::feedKey(Input::Key::Escape, true);
    step();
    EXPECT_FALSE(ServiceScreen::isOpen());
    // The overlay uses up the key press that closes it.
    EXPECT_FALSE(Input::keyPressed(Input::Key::Escape)) << "the game would go back as well";
}

}  // namespace
}  // namespace vellaro
