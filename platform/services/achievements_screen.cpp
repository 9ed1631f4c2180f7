/*
 * Fills a service screen with a row for each achievement, then writes the tally of unlocked ones.
 * The rows are stacked by hand: the list's own height serves as the running offset and grows with
 * each row. An achievement counts as unlocked when its id is among the unlocked ids; an unlocked
 * id that no achievement in the list has adds nothing to the tally.
 */
#include "platform/services/achievements_screen.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/scene/scenes.h"
#include "platform/services/service_screen.h"
#include "platform/ui/text.h"

namespace vellaro {
namespace {

void write(const GameObject& within, std::string_view label, std::string text) {
    within.descendant(label)->get<Text>()->text = std::move(text);
}

// Makes the list one row longer.
void appendRow(GameObject& list, const Achievement& achievement, bool unlocked) {
    GameObject& row = *Resources::instantiate(unlocked ? "UnlockedAchievement" : "LockedAchievement", list);
    write(row, "icon", achievement.icon);
    write(row, "title", achievement.title);
    write(row, "description", achievement.description);

    // A reference, so the last line grows the list itself. Starting from height 0 with rows 120
    // high, they land at 0, -120 and -240.
    float& listHeight = UiRect::of(list).sizeDelta.y;
    UiRect::of(row).setAnchoredPosition({0, -listHeight});
    listHeight += UiRect::of(row).sizeDelta.y;
}

}  // namespace

void showAchievementsScreen(std::span<const Achievement> achievements, std::span<const std::string> unlockedIds) {
    const ObjectRef screen = ServiceScreen::open("Achievements");
    if (!screen) return;

    GameObject& list = *screen->descendant("achievementList");
    int unlockedCount = 0;
    for (const Achievement& achievement : achievements) {
        const bool unlocked = std::ranges::find(unlockedIds, achievement.id) != unlockedIds.end();
        appendRow(list, achievement, unlocked);
        unlockedCount += unlocked;
    }
    // Opening the screen localized it before these rows existed.
    ServiceScreen::localize(list);
    write(*screen, "tally", fmt::format("{} / {}", unlockedCount, achievements.size()));
}

}  // namespace vellaro
