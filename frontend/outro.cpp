// The scene that closes the campaign. It points to two other episodes, and leads back to the menu.
#include "frontend/campaign.h"
#include "frontend/publisher.h"
#include "frontend/screen_helpers.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/scene/description.h"
#include "platform/scene/scenes.h"
#include "platform/services/notifications.h"
#include "platform/ui/handler.h"
#include "platform/ui/image.h"

namespace vellaro {
namespace {

constexpr float fadeInTime = 0.5f;
constexpr float fadeOutTime = 1;

// For each episode, the two others that its end promotes.
constexpr Array<int, 2> episodeCrossPromo[] = {{1, 2}, {0, 2}, {0, 1}, {0, 1}};

// The index is 0 or 1, the button's place in the episode's pair. In the fourth episode, index 3,
// button 1 opens the page of the second. The pairs hold only 0 to 2, since outroVellaro has three
// entries.
void moreGames(int index) {
    const std::string_view link = Publisher::outroVellaro[episodeCrossPromo[Menu::episodeIndex][index]];
    Log::info("{}", link);
    Menu::openLink(link, "CrossPromo_OutroScreen");
}

// { type = "Outro", screenOverlay = link }
class Outro final : public Behaviour {
public:
    static void build(GameObject& object, const Value& fields, const Links& links) {
        object.add<Outro>().screenOverlay = links.component<Image>(fields["screenOverlay"]);
    }

    // Only starts the timer. onUpdate sees it running, fades the overlay in and loads the menu.
    void continueToMenu() {
        sceneEnd = Time::now();
        Menu::playClick();
    }

private:
    void onStart() override {
        Menu::commonInit();
        sceneStart = Time::now();
        Notifications::cancelAll();
    }

    void onUpdate() override {
        const float fadedIn = Time::since(sceneStart) / fadeInTime;
        // Half way through, at 0.25 seconds, the overlay's alpha is 0.5. The return keeps the
        // fade-out below from touching the overlay until the scene is uncovered.
        if (fadedIn < 1) return cover(1 - fadedIn);
        float fadedOut;
        if (!Menu::timerLocalTimeUnclamped(sceneEnd, fadedOut, fadeOutTime)) {
            // Reached between the two fades, while sceneEnd is still notRunning.
            return screenOverlay->object().setActive(false);
        }
        cover(fadedOut);
        // Checked after cover, so the overlay is at full alpha before the scene changes.
        if (Menu::timerDone(sceneEnd, fadeOutTime)) Scenes::load("MainMenu");
    }

    // Keeps the overlay's own colour and changes only its alpha; showOverlay also switches the
    // object on.
    void cover(float alpha) { Menu::showOverlay(*screenOverlay, screenOverlay->color.withAlpha(alpha)); }

    Handle<Image> screenOverlay;
    double sceneStart = Menu::notRunning;
    double sceneEnd = Menu::notRunning;
};

const ComponentType outroType{"Outro", Outro::build};
const Handler handlers[] = {{"Outro.moreGames", moreGames}, {"Outro.continueToMenu", &Outro::continueToMenu}};

}  // namespace
}  // namespace vellaro
