// What the screens really say, also where a key is put together at run time: "%%" stands for a key that no language
// has.
#include "engine/progress/game_services.h"
#include "frontend/campaign.h"
#include "frontend/in_game_widgets.h"
#include "frontend/publisher.h"
#include "platform/services/rewarded_video.h"
#include "tests/support/menu_test.h"

namespace vellaro {
namespace {

struct WordingTest : MenuTest, testing::WithParamInterface<const char*> {
    WordingTest() { Device::systemLanguage = GetParam(); }

    // Hidden screens count too. The only percent sign that belongs on one follows a number.
    static void expectNoMarkup() {
        int texts = 0;
        for (GameObject* root : GameObject::roots()) {
            for (const Handle<Text>& text : root->getAllInTree<Text>()) {
                if (!text->enabled()) continue;
                EXPECT_THAT(text->text, Not(testing::ContainsRegex("(^|[^0-9])%"))) << text->object().name;
                ++texts;
            }
        }
        EXPECT_GT(texts, 0);
    }
};

TEST_P(WordingTest, NoScreenShowsAKeyOrTheSignOfAMissingOne) {
    PlayerSave::current.notesCollected.fill(0b111);
    enterGrid();
    for (int page = 0; page < 8; ++page) {
        expectNoMarkup();
        swipe();
    }
    for (const char* scene : {"Outro", "Vellaro2SecretPuzzle", "Ads"}) {
        ShowAdAndLoadLevel::levelToLoad = 116;
        enter(scene);
        expectNoMarkup();
    }

    enter("GameUI");
    run(1);
    for (const int episode : {3, 4}) {
        for (int place = 0; place <= static_cast<int>(Menu::campaign.size()); ++place) {
            for (int noteId = 1; noteId <= (place == 0 ? 6 : 3); ++noteId) {
                CameraControls::assignNoteData(*InGameUI::note, place, noteId, episode);
                expectNoMarkup();
            }
        }
    }

    const auto showVideo = [] { RewardedVideo::show(Publisher::PlacementAdReward, [](RewardedVideo::Result) {}); };
    for (void (*showServiceScreen)() : {GameServices::showAchievementsUi, +showVideo}) {
        const auto rootsBefore = GameObject::roots().size();
        showServiceScreen();
        run(0.5f);
        EXPECT_EQ(GameObject::roots().size(), rootsBefore + 1);
        expectNoMarkup();
        pressBackKey();
    }
}

// The game has no French.
INSTANTIATE_TEST_SUITE_P(Languages, WordingTest, testing::Values("English", "German", "French"),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace vellaro
