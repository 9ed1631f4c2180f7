// The driver's side of a level's course: its clock, its restore, its interface and its end.
#pragma once

#include "engine/level_flow.h"
#include "engine/level_table.h"

namespace vellaro::CameraControls {

// The clock (level_flow.cpp)
// The level time that came with the save, and the engine time of the start.
inline float levelElapsedTime = 0;
inline double levelStartTimestamp = -1;

void updateLevelClock();

inline int currentLevelId() { return levelContainer->levelId; }
// The level's place in the arrays of the progress record.
inline int progressIndex() { return currentLevelId() - 1; }
// A row without entry points for an id that the table does not reach.
const LevelDelegates& rowOfLevel(int levelId);

// The restore and the save (level_save.cpp)
// A quest has been solved. The late step saves the level then, when the script has done all that goes with it, so that
// a kill loses no more than the step under way.
inline bool saveLevelSignal = false;
// True, once, when this scene is the fresh start that a damaged save asked for.
bool takeFreshStart(int levelId);

// The end (level_end.cpp)
inline bool levelFinished() { return levelEndTimestamp > 0; }
// The fade in, the fade out, and the request for the next scene.
void updateFadesAndLeaving();

// The interface (hud_upkeep.cpp)
inline constexpr float hudFadeSpeed = 5;

void showLevelOnHud();
void updateHud();

// The first episode's levels each have a water colour of their own (water_tint.cpp).
void tintWater();

// What the script's init gave to LevelBase (level_base.cpp).
void resetLevelBase();

}  // namespace vellaro::CameraControls
