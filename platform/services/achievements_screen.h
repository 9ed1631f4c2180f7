// The list of achievements that the desktop's game service shows over the game.
#pragma once

#include <span>

#include "platform/services/game_service.h"

namespace vellaro {

// Stays until the player closes it.
void showAchievementsScreen(std::span<const Achievement> achievements, std::span<const std::string> unlockedIds);

}  // namespace vellaro
