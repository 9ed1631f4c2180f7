// The door to the second episode's secret level: a grid of toggles that must match a pattern.
#include <algorithm>

#include "engine/localization.h"
#include "frontend/campaign.h"
#include "frontend/screen_helpers.h"
#include "platform/core/clock.h"
#include "platform/scene/description.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"

namespace vellaro {
namespace {

constexpr float fadeInTime = 1;
constexpr float fadeOutTime = 0.5f;

// The pattern is the scene's, because the credits draw the same one as its clue.
// { type = "Vellaro2SecretPuzzle", buttons = {link ...}, buttonPuzzleCorrect = {flag ...}, screenOverlay = link,
//   screenLoading = link }
class Vellaro2SecretPuzzle final : public Behaviour {
public:
    // Buttons and flags are paired by position, so both lists must be in the same order.
    static void build(GameObject& object, const Value& fields, const Links& links) {
        auto& puzzle = object.add<Vellaro2SecretPuzzle>();
        puzzle.buttons = links.components<Toggle>(fields["buttons"]);
        for (const Value& on : fields["buttonPuzzleCorrect"].items()) puzzle.buttonPuzzleCorrect.push_back(on.flag());
        // Lists of unequal length never compare equal, so such a puzzle could not be solved.
        // Throwing here reports the mistake when the scene is built.
        if (puzzle.buttons.size() != puzzle.buttonPuzzleCorrect.size()) {
            throw FormatError("the pattern needs one entry for each button");
        }
        puzzle.screenOverlay = links.component<Image>(fields["screenOverlay"]);
        puzzle.screenLoading = links.object(fields["screenLoading"]);
    }

    // Compares the whole grid after a click, so the order in which toggles are set does not
    // matter. A toggle that is on where the pattern has it off prevents the match just as a
    // missing one does.
    void ButtonClicked() {
        const auto matches = [](const Handle<Toggle>& button, bool on) { return button->isOn() == on; };
        if (std::ranges::equal(buttons, buttonPuzzleCorrect, matches)) leave(/*toLevel=*/true);
    }

    void Back() { leave(/*toLevel=*/false); }

private:
    // Loads nothing itself. It notes the destination and starts the timer, and onUpdate changes
    // the scene when the fade is over.
    void leave(bool toLevel) {
        loadLevel = toLevel;
        loadLevelTimestamp = Time::now();
    }

    void onStart() override { startTimestamp = Time::now(); }

    void onUpdate() override {
        Localization::init();
        Localization::translateCurrentScene();
        updateOverlay();
        // False while the timestamp is notRunning, so the lines below wait until leave has been
        // called and more than half a second has passed.
        if (!Menu::timerDone(loadLevelTimestamp, fadeOutTime)) return;
        // Switched on before the load is requested, so that the loading screen is there to cover
        // it.
        screenLoading->setActive(true);
        Scenes::load(loadLevel ? "Level" + std::to_string(Menu::VELLARO_2_SECRET_LEVEL) : "MainMenu");
    }

    void updateOverlay() {
        float t;
        // Leaving is tested first, so it takes over the overlay even if the opening fade is still
        // under way.
        if (Menu::timerLocalTimeUnclamped(loadLevelTimestamp, t, fadeOutTime)) {
            Menu::showOverlay(*screenOverlay, Color::white.withAlpha(t));
        } else if (Menu::timerLocalTime(startTimestamp, t, fadeInTime)) {
            // The opening fade runs the other way: alpha falls from 1 to 0 over one second.
            Menu::showOverlay(*screenOverlay, Color::white.withAlpha(1 - t));
        } else {
            // Neither fade is running, so the overlay is taken off the grid.
            screenOverlay->object().setActive(false);
        }
    }

    List<bool> buttonPuzzleCorrect;
    List<Handle<Toggle>> buttons;
    Handle<Image> screenOverlay;
    ObjectRef screenLoading;
    double startTimestamp = Menu::notRunning;
    // Doubles as the sign that the player is leaving; loadLevel has a meaning only once this is
    // set.
    double loadLevelTimestamp = Menu::notRunning;
    bool loadLevel = false;
};

const ComponentType puzzleType{"Vellaro2SecretPuzzle", Vellaro2SecretPuzzle::build};
const Handler handlers[] = {
    {"ToggleGrid.ButtonClicked", &Vellaro2SecretPuzzle::ButtonClicked},
    {"ToggleGrid.Back", &Vellaro2SecretPuzzle::Back},
};

}  // namespace
}  // namespace vellaro
