/*
 * Ends a level and leads on to the next scene. finishLevel stamps levelEndTimestamp, records the
 * progress and clears away items, soundtrack and hints. From then on updateFadesAndLeaving
 * measures the time since that stamp, fades the screen out and at last calls leave. nextScene
 * makes the choice for both fadeOut and leave, and relies on levelAlreadyCompleted, which
 * finishLevel sets before it marks the level as finished.
 */
#include <algorithm>

#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "engine/camera_stack.h"
#include "engine/driver/flow_steps.h"
#include "engine/driver/item_steps.h"
#include "engine/hints/walkthrough_system.h"
#include "engine/level_save.h"
#include "engine/progress/game_services.h"
#include "engine/progress/player_save.h"
#include "frontend/campaign.h"
#include "frontend/in_game_widgets.h"
#include "platform/core/clock.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"

namespace vellaro::CameraControls {
namespace {

// Alpha per second.
constexpr float fadeInSpeed = 0.75f, fadeOutSpeed = 1.2f;
constexpr Color portalLight{1, 0.9f, 0.7f};
// Seconds after the end.
constexpr float ellipsesDelay = 1.2f, leavingDelay = 2;
constexpr int juniorExplorerLevels = 9;

// A level's id, or else the name of a scene.
struct Destination {
    // Counts only while scene is null.
    int levelId = 0;
    const char* scene = nullptr;
};

constexpr Destination mainMenu{.scene = "MainMenu"};

Destination nextScene() {
    const int id = currentLevelId();
    // Has to precede the index check, which would send this last index to the main menu.
    if (id == Menu::campaign[Menu::OUTRO_LEVEL_INDEX]) return {Menu::VELLARO_4_ENDING};
    if (id == Menu::VELLARO_3_ENDING || id == Menu::VELLARO_4_ENDING) return {.scene = "Outro"};
    const int index = Menu::getLevelIndex(id);
    // A level of another episode, or a secret one, leads nowhere in this campaign: the player came from the menu.
    if (index < 0 || levelAlreadyCompleted || index + 1 > Menu::OUTRO_LEVEL_INDEX) return mainMenu;
    return {Menu::campaign[index + 1]};
}

void leave() {
    if (levelSaveExists(currentLevelId())) eraseLevelSave(currentLevelId());
    Destination next = nextScene();
    // Only the menu can ask whether to continue that level or to start it over.
    if (!next.scene && next.levelId != Menu::VELLARO_4_ENDING && levelSaveExists(next.levelId)) next = mainMenu;
    // A level is reached through the Ads scene, so its id is put in levelToLoad before the load.
    if (!next.scene) ShowAdAndLoadLevel::levelToLoad = next.levelId;
    Scenes::load(next.scene ? next.scene : "Ads");
}

void showOverlay(Color color, bool catchesPointer) {
    Image& overlay = *InGameUI::screenOverlay;
    overlay.object().setActive(color.a > 0);
    overlay.color = color;
    overlay.catchesPointer = catchesPointer;
}

void fadeOut(float elapsed) {
    showOverlay(portalLight.withAlpha(clamp01(fadeOutSpeed * elapsed)), true);
    // The light is full after about 0.83 seconds; the ellipses start at 1.2 and are nearly full at
    // 2, when leaving is due. They appear only if a level, not a named scene, comes next.
    if (elapsed <= ellipsesDelay || nextScene().scene) return;
    InGameUI::loadingEllipses->object().setActive(true);
    InGameUI::loadingEllipses->color = Color::white.withAlpha(clamp01(fadeOutSpeed * (elapsed - ellipsesDelay)));
}

void reportAchievements() {
    using namespace GameServices;
    if (levelNumber == 1) saveAchievement(achievementFirstSteps);
    const auto finished = std::ranges::count_if(
        Menu::campaign, [](int levelId) { return PlayerSave::current.levelFinished[levelId - 1] == 1; });
    // finishLevel has already marked this level, so finishing the ninth campaign level gives a
    // count of 9.
    if (finished == juniorExplorerLevels) saveAchievement(achievementJuniorExplorer);
    if (finished == Menu::levelsPerEpisode) saveAchievement(achievementMasterExplorer);
}

}  // namespace

void finishLevel(ElementRef portalCamera) {
    if (levelFinished()) return;
    Menu::finishedLastLevelSignal = true;
    // The portal's view goes on first, since the limit is set on the stack as it then stands.
    if (portalCamera) pushCamera(portalCamera);
    limitCameraStackFromHere();
    emptyInventory();
    levelEndTimestamp = LevelTime::time;

    uint8_t& finished = PlayerSave::current.levelFinished[progressIndex()];
    // Read before the overwrite, or nextScene would take a first completion for a replay.
    levelAlreadyCompleted = finished != 0;
    finished = 1;
    PlayerSave::flush();

    AudioPlayer::stopSoundtrack();
    AudioPlayer::play2D(AudioLib::portalEnter);
    Analytics::levelComplete(levelNumber);
    reportAchievements();
    WalkthroughSystem::destroy();
}

void updateFadesAndLeaving() {
    const float haze = clamp01(1 - fadeInSpeed * Time::since(levelStartTimestamp));
    const float sinceEnd = levelEndTimestamp >= 0 ? LevelTime::time - levelEndTimestamp : 0;
    // The haze is gone after about 1.33 seconds of engine time, and the closing fade waits for
    // that.
    if (haze == 0 && sinceEnd > 0) {
        fadeOut(sinceEnd);
    } else {
        showOverlay(Color::white.withAlpha(haze), false);
    }
    if (levelFinished() && sinceEnd > leavingDelay) leave();
}

}  // namespace vellaro::CameraControls
