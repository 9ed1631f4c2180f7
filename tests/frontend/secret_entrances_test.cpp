// From the title screen into the real secret levels, through them and back, by pointer alone.
#include <gtest/gtest.h>

#include "lab/walk.h"
#include "levels/level_table.h"
#include "platform/scene/scenes.h"
#include "platform/ui/ui_rect.h"

namespace vellaro {
namespace {

class SecretEntranceTest : public ::testing::Test {
protected:
    // The level table has to be installed before the menu is opened, and the second that follows
    // lets the title screen settle.
    void SetUp() override {
        installLevelTable();
        stage.open("MainMenu");
        stage.run(1);
    }

    void press(const std::string& widget) {
        player.press(widget);
        // Gives a change of screen time to happen before the next press looks for its widget.
        stage.run(0.3f);
    }

    void raise(std::string_view slider) {
        const Rect place = UiRect::of(*GameObject::find(slider)).screenRect();
        Lab::Finger finger(stage);
        finger.press(place.center());
        // Slides by the slider's own height while pressed, since a plain press would not move it.
        finger.slide({place.center() + Vector2{0, place.height}});
        finger.release();
    }

    bool arrivesAt(std::string_view scene) {
        // Looks once a second and gives up after ten, so a wrong turn ends in a failed check and
        // not in an endless wait.
        for (int second = 0; second < 10 && Scenes::active() != scene; ++second) stage.run(1);
        stage.follow();
        return Scenes::active() == scene;
    }

    // These levels have no end, so the menu is the only way out.
    void playAndLeave(int levelId) {
        // A failed ASSERT leaves this helper, so no walkthrough is played in the wrong scene.
        ASSERT_TRUE(arrivesAt(Lab::levelScene(levelId))) << Scenes::active();
        const auto walkthrough = Lab::Walkthrough::read(Lab::Walkthrough::fileOf(levelId));
        // Plays the recorded walkthrough of the level to its end before the way out is tried.
        Lab::Walk(stage, walkthrough).play();
        press("menuButton");
        press("exitButton");
        EXPECT_TRUE(arrivesAt("MainMenu")) << Scenes::active();
    }

    // Must stay above player, which is built with a reference to it.
    Lab::Stage stage{{}};
    Lab::Player player{stage};
};

TEST_F(SecretEntranceTest, TheStarLeadsToTheSpaceship) {
    press("runSecretLevel");
    playAndLeave(59);
}

TEST_F(SecretEntranceTest, TheOrnamentsAndTheToggleGridLeadToTheLanterns) {
    press("credits");
    raise("leftSlider");
    raise("rightSlider");
    ASSERT_TRUE(arrivesAt("Vellaro2SecretPuzzle"));
    // The 16 toggles of the pattern and no other, on a grid where none has been flipped yet. The
    // last press completes it and sets off the load that playAndLeave() waits for.
    for (const int toggle : {7, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 28})
        press("toggle" + std::to_string(toggle));
    playAndLeave(20);
}

}  // namespace
}  // namespace vellaro
