/*
 * Runs the menu that lies over a level. It has two panels, the main one and the notes, and
 * whenever one slides in the other slides out. The handlers change the save, switch screens or
 * queue tweens, and onUpdate copies the saved settings into the icons while the menu is shown.
 * Panel movement goes through slidePanels, which keeps in atNotes which panel belongs on screen,
 * so that both can be placed again when the canvas changes size.
 */
#include "frontend/in_game/level_menu.h"

#include <utility>

#include "engine/hints/walkthrough_system.h"
#include "engine/level_flow.h"
#include "engine/level_save.h"
#include "engine/progress/game_services.h"
#include "engine/progress/player_save.h"
#include "frontend/campaign.h"
#include "frontend/in_game_widgets.h"
#include "frontend/menu_animations.h"
#include "frontend/publisher.h"
#include "frontend/screen_helpers.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"
#include "platform/ui/handler.h"

namespace vellaro::InGameUI {
namespace {

constexpr float slideTime = 0.5f;

const ComponentType menuType{"LevelMenu", addFromFields<LevelMenu>};

const Handler handlers[] = {
    {"InGameUI.menu", &LevelMenu::menu},
    {"InGameUI.menuBack", &LevelMenu::menuBack},
    {"InGameUI.menuAtNotes", &LevelMenu::menuAtNotes},
    {"InGameUI.menuClose", &LevelMenu::close},
    {"InGameUI.menuMusic", &LevelMenu::menuMusic},
    {"InGameUI.menuSound", &LevelMenu::menuSound},
    {"InGameUI.menuNotes", &LevelMenu::menuNotes},
    {"InGameUI.menuNotesBack", &LevelMenu::menuNotesBack},
    {"InGameUI.menuAchievements", &LevelMenu::menuAchievements},
    {"InGameUI.menuExitToMenu", &LevelMenu::menuExitToMenu},
    {"InGameUI.moreGamesClick", &LevelMenu::moreGamesClick},
    {"InGameUI.rateNowOpen", &LevelMenu::rateNowOpen},
    {"InGameUI.rateNow", &LevelMenu::rateNow},
    {"InGameUI.rateNowBack", &LevelMenu::rateNowBack},
};

const char* speakerIcon(bool enabled) { return enabled ? "\uf028" : "\uf026"; }

// Takes the field of PlayerSave::current by reference, so the new value is in the save before it
// is flushed. The icon is not touched here, because onUpdate reads the setting again in each frame
// of the open menu.
void flipSetting(bool& setting) {
    setting = !setting;
    PlayerSave::flush();
    Menu::playClick();
}

// Filled every time, because a card forgets its drawing while the note is still to be found.
void fillNoteCards() {
    // One bit per note, kept under the level's number less one. With lastLevel 3 and a stored 5
    // (binary 101), entry 2 is read, and the first and third cards count as found but the second
    // does not. Without a level the mask is 0, which also avoids index -1.
    const int found = Menu::lastLevel < 1 ? 0 : PlayerSave::current.notesCollected.at(Menu::lastLevel - 1);
    for (int i = 0; i < notesMenu.size(); ++i) {
        // Notes are numbered from 1, while their bits count from 0.
        CameraControls::assignNoteData(*notesMenu[i], CameraControls::levelNumber, i + 1, CameraControls::levelEpisode);
        setupNote(*notesMenu[i], found >> i & 1);
    }
}

}  // namespace

LevelMenu::LevelMenu(const Value& fields, const Links& links)
    : menuScreen(links.object(fields["menuScreen"])),
      rateNowScreen(links.object(fields["rateNowScreen"])),
      menuPanelMain(links.object(fields["menuPanelMain"])),
      menuPanelNotes(links.object(fields["menuPanelNotes"])),
      menuOnScreen(links.object(fields["menuOnScreen"])),
      menuOffscreenLeft(links.object(fields["menuOffscreenLeft"])),
      menuOffscreenRight(links.object(fields["menuOffscreenRight"])),
      achievementsButton(links.object(fields["achievementsButton"])),
      musicSetting(links.component<Text>(fields["musicSetting"])),
      soundSetting(links.component<Text>(fields["soundSetting"])) {}

void LevelMenu::menu() {
    if (!busy()) Menu::switchWithClick(*menuScreen, true);
}

void LevelMenu::menuBack() { Menu::switchWithClick(*menuScreen, false); }

// Tests busy() itself although menu() does too: otherwise the cards would be filled and the panels
// moved for a menu that stayed shut. The duration of 0 puts the notes in place at once instead of
// sliding them in.
void LevelMenu::menuAtNotes() {
    if (busy()) return;
    menu();
    fillNoteCards();
    slidePanels(true, 0);
}

// The panels slide back after the screen is hidden. That still works because the tweens wait in
// Menu::runningAnimations, which the root behaviour advances, and not in this class's onUpdate.
// The click sound comes from menuNotesBack.
void LevelMenu::close() {
    menuScreen->setActive(false);
    menuNotesBack();
}

void LevelMenu::menuMusic() { flipSetting(PlayerSave::current.musicEnabled); }

void LevelMenu::menuSound() { flipSetting(PlayerSave::current.soundEnabled); }

void LevelMenu::menuNotes() {
    fillNoteCards();
    slidePanels(true, slideTime);
    Menu::playClick();
}

void LevelMenu::menuNotesBack() {
    slidePanels(false, slideTime);
    Menu::playClick();
}

void LevelMenu::menuAchievements() {
    Menu::playClick();
    GameServices::showAchievementsUi();
}

void LevelMenu::menuExitToMenu() {
    Menu::playClick();
    // The level has to be saved before the other scene is loaded. Without a levelContainer the
    // save is skipped, and the exit goes on.
    if (CameraControls::levelContainer) CameraControls::saveLevel();
    Analytics::levelQuit(CameraControls::levelNumber);
    WalkthroughSystem::destroy();
    Scenes::load("MainMenu");
}

void LevelMenu::moreGamesClick() { Menu::openLink(Publisher::moreGamesPublisher, "CrossPromo_MenuScreen"); }

void LevelMenu::rateNowOpen() { Menu::switchWithClick(*rateNowScreen, true); }

void LevelMenu::rateNow() { Menu::openLink(Publisher::rateUrl); }

void LevelMenu::rateNowBack() { Menu::switchWithClick(*rateNowScreen, false); }

void LevelMenu::onUpdate() {
    // A resize while the menu is hidden is not lost: lastCanvasSize keeps the old size, so the
    // first update after reopening sees the difference and places the panels.
    if (!menuScreen->activeSelf()) return;
    const PlayerSave& save = PlayerSave::current;
    achievementsButton->setActive(save.useGameServices == GameServicesState::GoolgePlayHasLoggedIn);
    musicSetting->text = speakerIcon(save.musicEnabled);
    soundSetting->text = speakerIcon(save.soundEnabled);

    // The panels' places move when the window is resized.
    const Vector2 size = canvas->size(), before = std::exchange(lastCanvasSize, size);
    // A resize in the middle of a slide cuts it short, and both panels go straight to their new
    // places.
    if (before != size) slidePanels(atNotes, 0);
}

// Drops the unfinished tweens of both panels before adding new ones. Otherwise pressing back
// within half a second of opening the notes would leave two slides pulling the same panel to
// different places.
void LevelMenu::slidePanels(bool toNotes, float duration) {
    atNotes = toNotes;
    std::erase_if(Menu::runningAnimations, [this](const Menu::UIAnimation& animation) {
        return animation.gameObject == menuPanelMain || animation.gameObject == menuPanelNotes;
    });
    Menu::animate(menuPanelMain, toNotes ? menuOffscreenLeft : menuOnScreen, duration);
    Menu::animate(menuPanelNotes, toNotes ? menuOnScreen : menuOffscreenRight, duration);
}

}  // namespace vellaro::InGameUI
