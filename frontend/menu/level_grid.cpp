/*
 * Keeps the paged level grid in step with the player's progress. start() chooses the opening page
 * and may set up a slide to the next one; update() then runs every frame, rewriting the totals and
 * the page caption only when they differ from what was last shown, but refreshing every button
 * each time because their fades are gradual. Pages count from zero and places from one.
 */
#include "frontend/menu/level_grid.h"

#include "engine/level_flow.h"
#include "engine/localization.h"
#include "frontend/campaign.h"
#include "frontend/menu/level_button.h"
#include "frontend/widgets/page_scroll.h"
#include "platform/core/log.h"
#include "platform/scene/description.h"
#include "platform/ui/text.h"

namespace vellaro {
namespace {

using Localization::lookupInDictionary;

constexpr int levelsPerPage = 3;
// Also the number of ordinary pages, since the bonus levels start right after them.
constexpr int bonusPageIndex = Menu::BONUS_LEVEL_1 / levelsPerPage;
// Seconds for which the grid stays where it opens.
constexpr float holdAtStart = 0.01f;
constexpr float holdOnFinishedLevel = 1;

const ComponentType gridType{"LevelGrid", LevelGrid::build};

// Covers ASCII and the accented letters of Latin-1, whose capitals lie the same distance below them.
std::string upperCase(std::string text) {
    constexpr char toCapital = 'a' - 'A';
    // In UTF-8 these accented letters are the byte 0xC3 and a second byte, so the byte before has
    // to be remembered. For é, C3 A9 becomes C3 89, which is É.
    unsigned char previous = 0;
    for (char& letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // 0xB7 is the division sign, which has no capital. 0xBF, the letter ÿ, is left out because
        // its capital lies outside this range.
        const bool accented = previous == 0xC3 && byte >= 0xA0 && byte <= 0xBE && byte != 0xB7;
        if (accented || (byte >= 'a' && byte <= 'z')) letter -= toCapital;
        previous = byte;
    }
    return text;
}

}  // namespace

void LevelGrid::build(GameObject& object, const Value& fields, const Links& links) {
    LevelGrid& grid = object.add<LevelGrid>();
    grid.scrollRect = links.component<PageScroll>(fields["scrollRect"]);
    grid.worldCaption = links.component<Text>(fields["worldCaption"]);
    grid.completed = links.component<Text>(fields["completed"]);
    // The order of the linked lists matters: requirement texts pair with the bonus requirements by
    // position, buttons follow the order of places, and dots the order of pages.
    grid.noteRequirements = links.components<Text>(fields["noteRequirements"]);
    grid.levelButtons = links.components<LevelButton>(fields["levelButtons"]);
    grid.bonusLevels = links.components<LevelButton>(fields["bonusLevels"]);
    grid.pages = links.objects(fields["pages"]);
    grid.bonusPage = links.object(fields["bonusPage"]);
}

// The flag adds 0 or 1: the information page follows the bonus page, or takes its index when that
// page is inactive.
int LevelGrid::infoPage() const { return bonusPageIndex + bonusPage->activeSelf(); }

void LevelGrid::start() {
    // The layout counts the pages only once they are shown.
    scrollRect->pageCount = infoPage() + 1;
    scrollRect->delay = holdAtStart;
    // A negative value means that the player does not come from a level, and the grid keeps its
    // position.
    if (Menu::lastLevel >= 0) returnFromLevel(Menu::getLevelIndex(Menu::lastLevel));
}

void LevelGrid::returnFromLevel(int levelIndex) {
    scrollRect->jumpTo(scrollRect->positionOfPage(levelIndex / levelsPerPage));
    if (!Menu::finishedLastLevelSignal || CameraControls::levelAlreadyCompleted) return;
    // Index 1 gives page 0, so the grid stays, while index 2 gives page 1, so it slides on. After
    // the second bonus level the information page comes next.
    const int nextPage = levelIndex == Menu::BONUS_LEVEL_2 ? infoPage() : (levelIndex + 1) / levelsPerPage;
    // Replaces the short delay that start() has just set.
    scrollRect->delay = holdOnFinishedLevel;
    scrollRect->endPosition = scrollRect->positionOfPage(nextPage);
}

void LevelGrid::rewind() { scrollRect->jumpTo(0); }

void LevelGrid::update() {
    // An erase or a copy from the cloud can change the totals while the menu is open.
    if (shownPercentage != Menu::calculateCurrentPercentage() || shownNotes != Menu::calculateFoundNoteCount()) {
        showTotals();
    }
    if (page != scrollRect->page()) showPage();

    // Counts on through both lists, so after 18 ordinary buttons the first bonus button is place
    // 19.
    int place = 1;
    for (const auto* buttons : {&levelButtons, &bonusLevels}) {
        for (const Handle<LevelButton>& button : *buttons) {
            button->show(Menu::levelIdAtPlace(place), Menu::canLevelBePlayed(place, /*directLevelId=*/false));
            ++place;
        }
    }
}

void LevelGrid::showTotals() {
    // Stored before the texts are written, so that a GameError below is logged once for these
    // totals and not again every frame.
    shownPercentage = Menu::calculateCurrentPercentage();
    shownNotes = Menu::calculateFoundNoteCount();
    try {
        completed->text = fmt::format("{}: {}%", lookupInDictionary("completed"), shownPercentage);
        for (int bonus = 0; const int needed : Menu::bonusLevelRequirements) {
            Text& requirement = *noteRequirements[bonus++];
            requirement.text = fmt::format("{}: {}/{}", lookupInDictionary("collectNotes"), shownNotes, needed);
            // Disappears as soon as enough notes are found: 11 of 12 is shown, 12 of 12 is not.
            requirement.object().setActive(shownNotes < needed);
        }
    } catch (const GameError&) {
        Log::error("You need to connect note connection texts in the menu");
    }
}

void LevelGrid::showPage() {
    page = scrollRect->page();
    if (page < bonusPageIndex) {
        // Page 1 reads "4 - 6".
        worldCaption->text = fmt::format("{} - {}", page * levelsPerPage + 1, (page + 1) * levelsPerPage);
    } else {
        worldCaption->text = upperCase(lookupInDictionary(page == infoPage() ? "info" : "bonus"));
    }
    for (int i = 0; i < pages.size(); ++i) {
        GameObject& dot = *pages[i];
        // Dots beyond the page count are hidden, so the scene may link more of them than are in
        // use.
        dot.setActive(i < scrollRect->pageCount);
        dot.get<Image>()->color = Color::white.withAlpha(i == page ? 0.9f : 0.5f);
        // Each dot needs a first child with an Image, which is visible on the current page only.
        dot.children()[0]->get<Image>()->color = Color::white.withAlpha(i == page ? 0.7f : 0);
    }
}

}  // namespace vellaro
