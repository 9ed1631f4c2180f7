// The game's side of the game service: signing in, achievements, and a cloud copy of the progress file.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/progress/achievements.h"

namespace vellaro::GameServices {

// The newest progress that the cloud has not been sent yet, left here by PlayerSave::flush.
extern std::optional<std::vector<std::uint8_t>> dataToWriteToCloud;
extern double dataToWriteToCloudPlayTime;

// Starts the service, the first time only, and signs in unless the player has declined before.
void init();

// Call every frame: notices a lost sign-in and keeps the cloud copy in step.
void update();

void LoginGooglePlay();
void Logout();

// Unlocks an achievement. One that is earned while signed out is not reported, then or later.
void saveAchievement(std::string_view id);
void showAchievementsUi();

// Does nothing: the service gives a game no way to take an achievement back.
void resetAllAchievements();

}  // namespace vellaro::GameServices
