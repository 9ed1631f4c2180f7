// The transition, the outro and the toggle grid.
#include "frontend/campaign.h"
#include "frontend/publisher.h"
#include "platform/services/analytics.h"
#include "platform/services/notifications.h"
#include "platform/ui/image.h"
#include "tests/support/menu_test.h"

namespace vellaro {
namespace {

using ::testing::ElementsAre;
using TransitionTest = MenuTest;
using OutroTest = MenuTest;

TEST_F(TransitionTest, MostLevelsLoadAtOnce) {
    // A single frame is enough for these. Id 20 leads to the toggle grid first, not directly to
    // its level.
    for (const auto& [id, scene] : {std::pair{118, "Level118"}, {133, "Level133"}, {20, "Vellaro2SecretPuzzle"}}) {
        ShowAdAndLoadLevel::levelToLoad = id;
        enter("Ads");
        step();
        EXPECT_EQ(Scenes::active(), scene);
    }
}

TEST_F(TransitionTest, TheThirdLevelAsksForARatingEveryTime) {
    ShowAdAndLoadLevel::levelToLoad = 116;
    enter("Ads");
    // Nothing may load by itself while the question is open, so two seconds pass before the tap.
    run(2);
    tap("rateNow");
    EXPECT_THAT(opened, ElementsAre(Publisher::rateUrl));
    // After the rating link is opened the scene holds for three more frames and loads the level in
    // the fourth.
    step(3);
    EXPECT_EQ(Scenes::active(), "Ads");
    step();
    EXPECT_EQ(Scenes::active(), "Level116");

    // The level to load is still 116, and having rated a moment ago does not stop the question.
    // Skipping loads without the extra frames.
    enter("Ads");
    tap("skip");
    EXPECT_EQ(Scenes::active(), "Level116");
}

TEST_F(OutroTest, ItFadesInOffersTwoEpisodesAndFadesToTheMenu) {
    // Something has to be pending, or the check that the outro clears the reminders would prove
    // nothing.
    Notifications::schedule({});
    enter("Outro");
    EXPECT_TRUE(Notifications::pending().empty());
    run(0.25f);
    // The overlay fades from 1 to 0 in half a second, so it is at 0.5 here, and it is hidden once
    // the fade is over.
    EXPECT_NEAR(GameObject::find("screenOverlay")->get<Image>()->color.a, 0.5f, 1e-4f);
    run(0.25f);
    EXPECT_FALSE(shown("screenOverlay"));

    tap("moreGames0");
    tap("moreGames1");
    EXPECT_THAT(opened, ElementsAre(Publisher::outroVellaro[0], Publisher::outroVellaro[1]));
    EXPECT_THAT(Analytics::events(), ElementsAre("CrossPromo_OutroScreen", "CrossPromo_OutroScreen"));

    tap("continueToMenu");
    run(0.95f);
    // The fade out takes about a second: still the outro at 0.95, the menu by 1.05.
    EXPECT_EQ(Scenes::active(), "Outro");
    run(0.1f);
    EXPECT_EQ(Scenes::active(), "MainMenu");
}

class ToggleGridTest : public MenuTest {
protected:
    static void flip(int toggle) { tap("toggle" + std::to_string(toggle)); }

    // Leaves the pattern set, and one toggle too many.
    ToggleGridTest() {
        // Runs anew for each test, as every test gets its own fixture. Of the 17 toggles flipped,
        // 0 is the one too many; flipping it again leaves the 16 of the pattern.
        enter("Vellaro2SecretPuzzle");
        for (const int toggle : {0, 7, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 28}) flip(toggle);
    }
};

TEST_F(ToggleGridTest, OnlyTheExactPatternOpensTheLevel) {
    run(1);
    EXPECT_EQ(Scenes::active(), "Vellaro2SecretPuzzle");
    flip(0);
    // Spoils the pattern directly after it was complete. The level opens all the same, so a match
    // once seen is not taken back.
    flip(35);
    run(0.5f);
    EXPECT_EQ(Scenes::active(), "Level20");
}

TEST_F(ToggleGridTest, BackWinsDuringTheFade) {
    flip(0);
    // The pattern is complete and the fade to the level has begun, yet the menu has to be what
    // loads.
    tap("back");
    run(0.6f);
    EXPECT_EQ(Scenes::active(), "MainMenu");
}

}  // namespace
}  // namespace vellaro
