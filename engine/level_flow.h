// The level that is being played: which it is, its clock, and its end.
#pragma once

#include "engine/element.h"
#include "platform/scene/camera.h"

namespace vellaro {

namespace LevelTime {

// Seconds of play in this level, those before its save included.
inline float time = 0;
inline float deltaTime = 0;

}  // namespace LevelTime

namespace CameraControls {

// Absent outside a level.
inline Handle<LevelContainer> levelContainer;
inline Handle<Camera> mainCamera;
// The inactive copy of the level that hints are played on.
inline ObjectRef hiddenClone;

// The level's place in its episode, from 1; 0 when no episode has it.
inline int levelNumber = -1;
// That episode, from 1; 0 when there is none.
inline int levelEpisode = 0;
// The level time at which it was finished; -1 until then.
inline float levelEndTimestamp = -1;
// It had been finished before. The menu reads this after the level is gone.
inline bool levelAlreadyCompleted = false;
// The level time at which the last quest was solved.
inline float hintHintTimestamp = 0;
inline float vellaro3endingOverlay = 0;

// Flies through the portal, records the level as finished, and leaves two seconds later. Only the first call counts.
void finishLevel(ElementRef portalCamera);

// What the back button does.
void back();
bool isBackButtonActive();

}  // namespace CameraControls
}  // namespace vellaro
