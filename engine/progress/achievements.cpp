#include "engine/progress/achievements.h"

namespace vellaro::GameServices {

constinit const std::string_view achievementFirstSteps = VELLARO_ACHIEVEMENT_FIRST_STEPS;
constinit const std::string_view achievementJuniorExplorer = VELLARO_ACHIEVEMENT_JUNIOR_EXPLORER;
constinit const std::string_view achievementMasterExplorer = VELLARO_ACHIEVEMENT_MASTER_EXPLORER;
constinit const std::string_view achievementSecretNote = VELLARO_ACHIEVEMENT_SECRET_NOTE;
constinit const std::string_view achievementAllNotes = VELLARO_ACHIEVEMENT_ALL_NOTES;
constinit const std::string_view achievementClumsy = VELLARO_ACHIEVEMENT_CLUMSY;
constinit const std::string_view achievementMasterOfDestruction = VELLARO_ACHIEVEMENT_MASTER_OF_DESTRUCTION;
constinit const std::string_view achievementTourist = VELLARO_ACHIEVEMENT_TOURIST;
constinit const std::string_view achievementAnnoyingTourist = VELLARO_ACHIEVEMENT_ANNOYING_TOURIST;
constinit const std::string_view achievementSecretLevel = VELLARO_ACHIEVEMENT_SECRET_LEVEL;

}  // namespace vellaro::GameServices
