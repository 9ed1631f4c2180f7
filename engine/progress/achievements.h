// The game service's identifiers of the ten achievements. The build sets them: see cmake/achievements.cmake.
#pragma once

#include <string_view>
#include <vector>

#include "platform/services/game_service.h"

namespace vellaro::GameServices {

extern const std::string_view achievementFirstSteps;
extern const std::string_view achievementJuniorExplorer;
extern const std::string_view achievementMasterExplorer;
extern const std::string_view achievementSecretNote;
extern const std::string_view achievementAllNotes;
extern const std::string_view achievementClumsy;
extern const std::string_view achievementMasterOfDestruction;
extern const std::string_view achievementTourist;
extern const std::string_view achievementAnnoyingTourist;
extern const std::string_view achievementSecretLevel;

// All ten with their names and icons, for the service's screen.
std::vector<Achievement> describeAchievements();

}  // namespace vellaro::GameServices
