/*
 * Defines the achievement identifiers from macros that the build sets, and pairs each with a
 * title, a text and an icon. describeAchievements builds a new list on each call, and
 * GameServices::init passes it to the service as part of its configuration.
 */
#include "engine/progress/achievements.h"

namespace vellaro::GameServices {

// With constinit the compiler refuses a value that would need code at start-up, so static
// initialisers in other files can use these identifiers in whatever order they run.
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

std::vector<Achievement> describeAchievements() {
    // The key is set between fixed parts: "AllNotes" gives "%achievementAllNotesTitle%" and
    // "%achievementAllNotesText%". Changing a key therefore changes both placeholders.
    const auto describe = [](std::string_view id, const std::string& key, const char* icon) {
        return Achievement{std::string(id), "%achievement" + key + "Title%", "%achievement" + key + "Text%", icon};
    };
    // The icons are characters from Unicode's private use area, so they need a font that has
    // glyphs at these code points.
    return {
        describe(achievementFirstSteps, "FirstSteps", "\uf024"),                    // flag
        describe(achievementJuniorExplorer, "JuniorExplorer", "\uf14e"),            // compass
        describe(achievementMasterExplorer, "MasterExplorer", "\uf0ac"),            // globe
        describe(achievementSecretNote, "SecretNote", "\uf002"),                    // magnifier
        describe(achievementAllNotes, "AllNotes", "\uf02d"),                        // book
        describe(achievementClumsy, "Clumsy", "\uf0e7"),                            // bolt
        describe(achievementMasterOfDestruction, "MasterOfDestruction", "\uf1e2"),  // bomb
        describe(achievementTourist, "Tourist", "\uf030"),                          // camera
        describe(achievementAnnoyingTourist, "AnnoyingTourist", "\uf03e"),          // picture
        describe(achievementSecretLevel, "SecretLevel", "\uf084"),                  // key
    };
}

}  // namespace vellaro::GameServices
