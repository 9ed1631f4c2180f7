// A hint is the recorded solution of the current quest. It plays in a loop on a hidden copy of the level, with a
// camera, an inventory and a finger of its own, so that the player's game stays as it is.
#pragma once

#include <string>

#include "engine/hints/recording.h"
#include "engine/level_data.h"
#include "platform/scene/game_object.h"

namespace vellaro {

namespace WalkthroughSystem {

inline float replaySpeed = 1;

// Loads the level's bundle of recordings. A level without one has no hints.
void init(Handle<LevelContainer> containerObject, ObjectRef hiddenCloneObject);
// A recording that is missing or unreadable is logged, and leaves nothing to play.
void loadWalkthrough(int level, std::string_view quest);
// Shows the copy in place of the level. Does nothing when no recording is loaded.
void play();
void stop();
bool isPlaying();
// Releases the bundle. The end of the scene does so too.
void destroy();
// Once a frame, after the camera has been placed. Does nothing unless a hint plays.
void update(ObjectRef cameraTransform);
// The developer panel's hook.
inline void gui() {}

}  // namespace WalkthroughSystem

namespace CameraControls {

// The first open quest, or "".
std::string getNextQuest();
// Plays the hint of that quest and gives its name. isPlaying tells whether there was one to play.
std::string playWalkthrough();
void closeWalkthrough();

// What the replay shows of the interface. An item id of -1, or one that the level does not have, is an empty slot.
void syncWalkthroughItems(const ItemIds& itemIndicies, int selectedItem);
void syncWalkthroughPointer(Vector3 position, FingerState state);

}  // namespace CameraControls
}  // namespace vellaro
