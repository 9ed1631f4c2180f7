// The order of play, what the player has achieved in it, and what the scenes hand on to each other.
//
// A level has an id (its scene is "Level" + id), a place in the campaign counted from 1, and an index counted from 0.
#pragma once

#include <array>

namespace vellaro {
namespace Menu {

inline constexpr bool DEVELOPER_MODE = false;

inline constexpr int levelsPerEpisode = 20;
inline constexpr int notesPerLevel = 3;
using LevelList = std::array<int, levelsPerEpisode>;

// The level ids of each episode, in the order of play.
inline constexpr std::array<LevelList, 4> levelMapping{{
    {1, 3, 2, 4, 8, 5, 7, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 81, 82},
    {21, 36, 31, 35, 26, 37, 33, 38, 25, 29, 27, 34, 24, 22, 30, 32, 23, 28, 71, 72},
    {41, 42, 61, 54, 55, 53, 45, 49, 60, 51, 44, 47, 50, 43, 48, 56, 58, 52, 46, 57},
    {111, 118, 116, 113, 115, 124, 120, 121, 117, 112, 114, 122, 126, 127, 119, 131, 123, 125, 128, 129},
}};

// The episode that this build offers.
inline constexpr int episodeIndex = 3;
inline constexpr const LevelList& campaign = levelMapping[episodeIndex];

// Level indexes.
inline constexpr int OUTRO_LEVEL_INDEX = 17;
inline constexpr int BONUS_LEVEL_1 = 18;
inline constexpr int BONUS_LEVEL_2 = 19;

// Level ids.
inline constexpr int VELLARO_1_SECRET_LEVEL = 102;
inline constexpr int VELLARO_2_SECRET_LEVEL = 20;
inline constexpr int VELLARO_3_SECRET_LEVEL = 59;
inline constexpr int VELLARO_4_SECRET_LEVEL = 133;
inline constexpr int VELLARO_3_ENDING = 63;
inline constexpr int VELLARO_4_ENDING = 132;

// The notes that open each bonus level.
inline constexpr std::array<int, 2> bonusLevelRequirements{12, 21};

// The id of the last level scene that was created, so that the menu can open on its page; -1 for none.
extern int lastLevel;
// Set when a level is finished; the next menu takes it.
extern bool finishedLastLevelSignal;

// -1 for a level outside the campaign.
int getLevelIndex(int levelId);
// Raises GameError for a place outside the campaign.
int levelIdAtPlace(int place);

bool isLevelFinished(int levelId);
// The argument is the level's id - 1, as the progress record counts.
int foundNotesOnLevel(int progressIndex);
int calculateFoundNoteCount();
// Levels and notes weigh half each.
int calculateCurrentPercentage();
bool isGameSolved();
// `level` is a place, or an id when directLevelId is set.
bool canLevelBePlayed(int level, bool directLevelId);

// What every scene does at its start: prepares the video service and translates the loaded texts.
void commonInit();

}  // namespace Menu

namespace ShowAdAndLoadLevel {

// To start a level, write its id here and load the scene "Ads".
extern int levelToLoad;

}  // namespace ShowAdAndLoadLevel
}  // namespace vellaro
