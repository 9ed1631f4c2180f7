/*
 * Answers what the player has finished, found and may play, straight from PlayerSave::current on
 * each call, so no result here goes stale when progress changes. Ids, places and record indexes
 * are converted on the way, and checkedItem raises an error for an index outside its table. The
 * few globals carry values from scene to scene and go back to their defaults on a runtime reset.
 */
#include "frontend/campaign.h"

#include <algorithm>
#include <bit>

#include "engine/localization.h"
#include "engine/progress/player_save.h"
#include "frontend/publisher.h"
#include "platform/core/math.h"
#include "platform/scene/runtime.h"
#include "platform/services/rewarded_video.h"

namespace vellaro {

int Menu::lastLevel = -1;
bool Menu::finishedLastLevelSignal = false;
int ShowAdAndLoadLevel::levelToLoad = -1;

namespace {

const Runtime::Hook resetHook = Runtime::onReset([] {
    Menu::lastLevel = -1;
    Menu::finishedLastLevelSignal = false;
    ShowAdAndLoadLevel::levelToLoad = -1;
});

template <class Items>
int checkedItem(const Items& items, int index) {
    if (index < 0 || index >= std::ssize(items)) raiseOutOfRange(index, std::ssize(items));
    return items[index];
}

}  // namespace

namespace Menu {

int getLevelIndex(int levelId) {
    const auto found = std::ranges::find(campaign, levelId);
    return found == campaign.end() ? -1 : static_cast<int>(found - campaign.begin());
}

int levelIdAtPlace(int place) { return checkedItem(campaign, place - 1); }

bool isLevelFinished(int levelId) { return checkedItem(PlayerSave::current.levelFinished, levelId - 1) == 1; }

int foundNotesOnLevel(int progressIndex) {
    // (1 << 3) - 1 is binary 111, so bits above the three notes are not counted.
    constexpr unsigned noteBits = (1u << notesPerLevel) - 1;
    return std::popcount(checkedItem(PlayerSave::current.notesCollected, progressIndex) & noteBits);
}

int calculateFoundNoteCount() {
    int count = 0;
    for (const int id : campaign) count += foundNotesOnLevel(id - 1);
    return count;
}

int calculateCurrentPercentage() {
    const float levels = static_cast<float>(std::ranges::count_if(campaign, isLevelFinished)) / levelsPerEpisode;
    const float notes = static_cast<float>(calculateFoundNoteCount()) / (notesPerLevel * levelsPerEpisode);
    return roundToInt((levels + notes) * 0.5f * 100);
}

// Rounding does not reach 100 early: all 20 levels with 59 of 60 notes give 99.17, which becomes
// 99.
bool isGameSolved() { return calculateCurrentPercentage() > 99; }

bool canLevelBePlayed(int level, bool directLevelId) {
    if (level == VELLARO_4_SECRET_LEVEL || level < 2) return true;
    const int index = level - 1;
    // Index 18, which is place 19, needs 12 notes and index 19 needs 21; finished levels do not
    // matter there.
    if (index == BONUS_LEVEL_1 || index == BONUS_LEVEL_2) {
        return calculateFoundNoteCount() >= bonusLevelRequirements[index - BONUS_LEVEL_1];
    }
    // Place 3 asks whether place 2, level 118, is finished. An id asks about that level itself.
    return isLevelFinished(directLevelId ? level : levelIdAtPlace(level - 1));
}

void commonInit() {
    if (RewardedVideo::isSupported() && !RewardedVideo::isInitialized()) {
        RewardedVideo::initialize(Publisher::adsGameId, /*testMode=*/false);
    }
    Localization::init();
    Localization::translateCurrentScene();
}

}  // namespace Menu
}  // namespace vellaro
