// The whole game as a new player meets it: from the title screen to the last secret, by pointer alone.
#include "frontend/campaign.h"

#include <algorithm>

#include "lab/commands.h"
#include "lab/failure.h"
#include "lab/stopwatch.h"
#include "lab/walk.h"
#include "platform/core/clock.h"
#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/scene/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/ui_rect.h"

namespace vellaro::Lab {
namespace {

// In seconds.
constexpr float screenSettling = 2;
constexpr float longestSceneChange = 10;
constexpr float stepRising = 3;

constexpr int mostPages = 10;
// The rating prompt stands before this level.
constexpr int ratedLevelIndex = 2;

// Plays the campaign on a single stage, so that progress carries from level to level. Most steps
// first wait for the scene that the step before should have led to, and the run fails if it does
// not come; the order of calls in `play` is therefore the order in which the game itself must move
// on.
class Campaign {
public:
    explicit Campaign(const StageOptions& options) : stage_(options), player_(stage_), finger_(stage_) {}

    void play() {
        stage_.open("MainMenu");
        // Earlier progress would count towards the check that walkCampaign makes at the end.
        if (Menu::calculateCurrentPercentage() != 0) fail("the campaign must start without progress");
        press("play");
        // Nothing is pressed between two levels here: playLevel waits for the game to go on by
        // itself.
        for (int index = 0; index <= Menu::OUTRO_LEVEL_INDEX; ++index) {
            if (index == ratedLevelIndex) declineToRate();
            playLevel(Menu::campaign[index]);
        }
        playLevel(Menu::VELLARO_4_ENDING);
        arriveAt("Outro");
        press("continueToMenu");

        for (const int index : {Menu::BONUS_LEVEL_1, Menu::BONUS_LEVEL_2}) {
            // Cards are numbered from 1 and the campaign from 0.
            chooseFromGrid(index + 1);
            playLevel(Menu::campaign[index]);
        }
        pressSecretButton();
        playLevel(Menu::VELLARO_4_SECRET_LEVEL);
    }

private:
    void arriveAt(const std::string& scene) {
        // The wait is counted in the game's time, not the clock's. A scene that is already active
        // takes no step at all.
        for (float waited = 0; Scenes::active() != scene; waited += Time::deltaTime) {
            if (waited > longestSceneChange)
                fail("the game is at {} and does not go on to {}", Scenes::active(), scene);
            stage_.step();
        }
        stage_.follow();
    }

    void press(std::string_view widgetName) {
        // Runs before the widget is looked up, so that one which appears or moves meanwhile is
        // found where it comes to rest.
        stage_.run(screenSettling);
        const ObjectRef widget = GameObject::find(widgetName);
        if (!widget) fail("{} shows no \"{}\"", Scenes::active(), widgetName);
        player_.pressWidget(*widget);
    }

    void playLevel(int levelId) {
        // Waiting for this level's own scene catches a game that went on to a different level,
        // before any of the walkthrough is played.
        arriveAt(levelScene(levelId));
        const Walkthrough walkthrough = Walkthrough::read(Walkthrough::fileOf(levelId));
        const WalkResult result = Walk(stage_, walkthrough).play();
        if (!result.finished) fail("level {} was not finished", levelId);
        fmt::print("level {}: {}\n", levelId, result.summary());
    }

    void declineToRate() {
        arriveAt("Ads");
        press("skip");
    }

    // The menu opens on the title or on the grid, depending on where the player comes from.
    void arriveAtMenu() {
        arriveAt("MainMenu");
        stage_.run(screenSettling);
    }

    void chooseFromGrid(int place) {
        arriveAtMenu();
        // This widget tells the title from the grid: if it is there, the title is showing and must
        // be left first.
        if (GameObject::find("play")) press("play");
        const std::string card = fmt::format("level{}", place);
        for (int page = 0; page < mostPages; ++page) {
            stage_.run(screenSettling);
            const ObjectRef widget = GameObject::find(card);
            if (!widget) fail("the grid has no {}", card);
            const Vector2 middle = UiRect::of(*widget).screenRect().center();
            // A card is found even while its page is off the screen, so its middle must be in view
            // before it is pressed.
            if (onScreen(middle)) return player_.pressWidget(*widget);
            // A card to the right is brought in by a swipe to the left. The search then looks
            // again, and gives up after `mostPages` rounds.
            swipe(middle.x > 0 ? -1 : 1);
        }
        fail("no page of the grid shows {}", card);
    }

    void swipe(float way) {
        constexpr float reach = 0.4f;
        const Vector2 middle = Screen::size() / 2;
        finger_.press(middle);
        // On a screen 1000 wide, a `way` of -1 slides from 500 to 100.
        finger_.slide({middle + Vector2{way * reach * Screen::size().x, 0}});
        finger_.release();
    }

    // The three leaves raise a step before the title's portal, and the button is on its face.
    void pressSecretButton() {
        arriveAtMenu();
        // Without this widget the grid is showing, and the button can be reached from the title
        // alone.
        if (!GameObject::find("play")) press("levelSelectorBack");
        stage_.run(screenSettling + stepRising);
        const Vector3 button = Camera::main()->worldToScreen(GameObject::find("SupaSecretButton")->position());
        // A point behind the camera still gets screen coordinates, so its depth is tested as well.
        if (button.z <= 0 || !onScreen(button.xy())) fail("the secret button is not in view");
        finger_.tap(button.xy());
    }

    // Must stay declared before the player and the finger, which are constructed from it.
    Stage stage_;
    Player player_;
    Finger finger_;
};

}  // namespace

// Each level of an episode straight from its scene, in the order of play, all on one progress record: what the
// episode's own levels hand on to each other through it, and that every level and note of it can be had.
void walkEpisode(int episode, const StageOptions& stageOptions) {
    // Episodes count from 1, while the mapping is indexed from 0.
    if (episode < 1 || episode > std::ssize(Menu::levelMapping)) fail("there is no episode {}", episode);
    const Stopwatch stopwatch;
    const Menu::LevelList& levels = Menu::levelMapping[episode - 1];
    // One stage serves the whole loop; a new one for each level would not keep what the levels
    // hand on.
    Stage stage(stageOptions);
    for (const int levelId : levels) {
        if (!Files::exists(Walkthrough::fileOf(levelId))) fail("episode {}: level {} is not built", episode, levelId);
        stage.open(levelScene(levelId));
        const WalkResult result = Walk(stage, Walkthrough::read(Walkthrough::fileOf(levelId))).play();
        if (!result.finished) fail("level {} was not finished", levelId);
        fmt::print("level {}: {}\n", levelId, result.summary());
    }
    // Asks the progress record once all levels are played, rather than adding up the results of
    // the walks, so progress that a later level spoiled shows here.
    const auto finished = std::ranges::count_if(levels, Menu::isLevelFinished);
    int notes = 0;
    // Notes are looked up by a number one below the level's: level 5 is asked for as 4.
    for (const int levelId : levels) notes += Menu::foundNotesOnLevel(levelId - 1);
    const int allNotes = Menu::notesPerLevel * std::ssize(levels);
    // Printed ahead of the check, so that a run which falls short still tells its length.
    fmt::print("{:.0f} minutes of play in {:.1f} s\n", Time::now() / 60, stopwatch.seconds());
    if (finished < std::ssize(levels) || notes < allNotes) {
        fail("episode {}: {}/{} levels, {}/{} notes", episode, finished, levels.size(), notes, allNotes);
    }
    fmt::print("episode {}: finished, {}/{} levels, {}/{} notes\n", episode, finished, levels.size(), notes, allNotes);
}

void walkCampaign(const StageOptions& stageOptions) {
    const Stopwatch stopwatch;
    Campaign campaign(stageOptions);
    campaign.play();
    const int percent = Menu::calculateCurrentPercentage();
    // isGameSolved alone decides; the percentage is there for the message.
    if (!Menu::isGameSolved()) fail("campaign: finished, but at {}%", percent);
    fmt::print("{:.0f} minutes of play in {:.1f} s\n", Time::now() / 60, stopwatch.seconds());
    fmt::print("campaign: finished, {}%\n", percent);
}

}  // namespace vellaro::Lab
