// The scene through which every level is entered. Before one level of the campaign it asks for a rating.
#include "engine/progress/player_save.h"
#include "frontend/campaign.h"
#include "frontend/publisher.h"
#include "frontend/screen_helpers.h"
#include "platform/core/log.h"
#include "platform/scene/description.h"
#include "platform/scene/scenes.h"
#include "platform/ui/handler.h"

namespace vellaro::ShowAdAndLoadLevel {
namespace {

constexpr int ratingLevelIndex = 2;
// The device needs a moment to hand the store's page over before the scene changes.
constexpr int framesAfterRating = 5;

void loadLevel() {
    const bool behindPuzzle = levelToLoad == Menu::VELLARO_2_SECRET_LEVEL;
    const std::string scene = behindPuzzle ? "Vellaro2SecretPuzzle" : "Level" + std::to_string(levelToLoad);
    Log::info("Level to load: {}", scene);
    Scenes::load(scene);
}

// { type = "ShowAdAndLoadLevel", rateNowScreen = link }
class Transition final : public Behaviour {
public:
    static void build(GameObject& object, const Value& fields, const Links& links) {
        object.add<Transition>().rateNowScreen = links.object(fields["rateNowScreen"]);
    }

    void rateNow() {
        rateNowScreen->setActive(false);
        Menu::openLink(Publisher::rateUrl);
        rateNowWaitFrames = framesAfterRating;
    }

    void skip() {
        rateNowScreen->setActive(false);
        loadLevel();
    }

private:
    void onCreate() override {
        rateNowScreen->setActive(false);
        levelPlace = Menu::getLevelIndex(levelToLoad);
    }

    void onStart() override {
        Menu::commonInit();
        PlayerSave::init();
        if (levelPlace == ratingLevelIndex) return rateNowScreen->setActive(true);
        loadLevel();
    }

    void onUpdate() override {
        if (rateNowWaitFrames > 0 && --rateNowWaitFrames == 0) loadLevel();
    }

    ObjectRef rateNowScreen;
    int levelPlace = -1;
    int rateNowWaitFrames = 0;
};

const ComponentType transitionType{"ShowAdAndLoadLevel", Transition::build};
const Handler handlers[] = {{"Transition.rateNow", &Transition::rateNow}, {"Transition.skip", &Transition::skip}};

}  // namespace
}  // namespace vellaro::ShowAdAndLoadLevel
