/*
 * Handles the buttons of the hint screens, from the help button to the replay of a walkthrough and
 * the reward video. help picks the screen to open; hintsWatchHint and hintsReplay both go through
 * startReplay, and only the first spends a coin. A finished video adds a coin and goes straight on
 * to hintsWatchHint. startReplay records the quest in lastWatchedHint, and help offers a rewatch
 * while that quest is still the next.
 */
#include "frontend/in_game/hint_screens.h"

#include <utility>

#include "engine/hints/walkthrough_system.h"
#include "engine/level_flow.h"
#include "engine/progress/player_save.h"
#include "frontend/in_game_widgets.h"
#include "frontend/publisher.h"
#include "frontend/screen_helpers.h"
#include "platform/core/log.h"
#include "platform/services/analytics.h"
#include "platform/ui/handler.h"

namespace vellaro::InGameUI {
namespace {

constexpr float unavailableAlpha = 0.25f;

const ComponentType hintsType{"HintScreens", addFromFields<HintScreens>};

const Handler handlers[] = {
    {"InGameUI.help", &HintScreens::help},
    {"InGameUI.hintsWatchHint", &HintScreens::hintsWatchHint},
    {"InGameUI.hintsReplay", &HintScreens::hintsReplay},
    {"InGameUI.walkthroughClose", &HintScreens::walkthroughClose},
    {"InGameUI.hintsReplayBack", &HintScreens::hintsReplayBack},
    {"InGameUI.hintsAllLevelsBack", &HintScreens::hintsAllLevelsBack},
    {"InGameUI.closeHintForHints", &HintScreens::closeHintForHints},
    {"InGameUI.watchRewardsAd", &HintScreens::watchRewardsAd},
};

bool videoReady() { return RewardedVideo::isReady(Publisher::PlacementAdReward); }

}  // namespace

HintScreens::HintScreens(const Value& fields, const Links& links)
    : hintsWatchAllLevels(links.object(fields["hintsWatchAllLevels"])),
      hintsRewatchScreen(links.object(fields["hintsRewatchScreen"])),
      walkthroughScreen(links.object(fields["walkthroughScreen"])),
      gameplayScreen(links.object(fields["gameplayScreen"])),
      hintOffer(links.object(fields["hintOffer"])),
      hintMissing(links.object(fields["hintMissing"])),
      watchAds(links.component<CanvasGroup>(fields["watchAds"])),
      coinCount(links.component<Text>(fields["coinCount"])) {}

void HintScreens::help() {
    // Only the first click initialises the walkthrough system. This comes before the busy check,
    // so it happens even on a click that opens nothing.
    if (!std::exchange(initedHints, true)) {
        Log::info("Initing hints");
        WalkthroughSystem::init(CameraControls::levelContainer, CameraControls::hiddenClone);
    }
    ++helpClicked;
    if (busy()) return;

    const std::string quest = CameraControls::getNextQuest();
    Analytics::customEvent(fmt::format("Quest_{}_{}", CameraControls::levelNumber, quest));
    hintOffer->setActive(true);
    hintMissing->setActive(false);
    // An empty quest never counts as bought, even if lastWatchedHint is empty too.
    const bool bought = !quest.empty() && quest == lastWatchedHint;
    Menu::switchWithClick(bought ? *hintsRewatchScreen : *hintsWatchAllLevels, true);
}

void HintScreens::hintsWatchHint() {
    // Nothing is spent if no walkthrough plays. The test below keeps the unsigned count from
    // wrapping round below 0.
    if (!startReplay()) return;
    uint32_t& coins = PlayerSave::current.coins;
    if (coins > 0) --coins;
    PlayerSave::flush();
}

void HintScreens::hintsReplay() { startReplay(); }

void HintScreens::walkthroughClose() {
    gameplayScreen->setActive(true);
    Menu::switchWithClick(*walkthroughScreen, false);
    CameraControls::closeWalkthrough();
}

void HintScreens::hintsReplayBack() { Menu::switchWithClick(*hintsRewatchScreen, false); }

void HintScreens::hintsAllLevelsBack() { Menu::switchWithClick(*hintsWatchAllLevels, false); }

void HintScreens::closeHintForHints() {
    ++helpClicked;
    hintForHints->setActive(false);
}

void HintScreens::watchRewardsAd() {
    if (!videoReady()) return;
    // The result may come after the screen is gone, so the callback holds a handle and tests it
    // before use.
    RewardedVideo::show(Publisher::PlacementAdReward, [self = Handle<HintScreens>(this)](RewardedVideo::Result result) {
        if (self) self->adFinished(result);
    });
    Menu::playClick();
}

void HintScreens::onUpdate() {
    if (!hintsWatchAllLevels->activeSelf()) return;
    watchAds->alpha = videoReady() ? 1 : unavailableAlpha;
    coinCount->text = std::to_string(PlayerSave::current.coins);
}

void HintScreens::adFinished(RewardedVideo::Result result) {
    Log::info("Ad reward finish state: {}", RewardedVideo::nameOf(result));
    if (result != RewardedVideo::Result::Finished) return;
    // Written at once, so that the player keeps the coin when there is no hint to spend it on.
    ++PlayerSave::current.coins;
    PlayerSave::flush();
    // With no coins before, the count goes from 0 to 1 and back to 0 if the replay starts, and
    // stays at 1 if it does not.
    hintsWatchHint();
}

bool HintScreens::startReplay() {
    Menu::playClick();
    std::string quest = CameraControls::playWalkthrough();
    const bool playing = WalkthroughSystem::isPlaying();
    // Recorded only once the replay runs; otherwise help would offer a rewatch of a hint that was
    // not shown.
    if (playing) lastWatchedHint = std::move(quest);

    // While playing, the walkthrough replaces gameplay and both hint screens close. Otherwise
    // hintsWatchAllLevels is shown, even after a try from the rewatch screen, with hintMissing in
    // place of hintOffer; help swaps those two back.
    walkthroughScreen->setActive(playing);
    gameplayScreen->setActive(!playing);
    hintsRewatchScreen->setActive(false);
    hintsWatchAllLevels->setActive(!playing);
    hintOffer->setActive(playing);
    hintMissing->setActive(!playing);
    return playing;
}

}  // namespace vellaro::InGameUI
