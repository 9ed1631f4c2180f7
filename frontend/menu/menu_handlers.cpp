// What the main menu's buttons and the back key do.
#include "engine/level_save.h"
#include "engine/progress/game_services.h"
#include "engine/progress/player_save.h"
#include "frontend/campaign.h"
#include "frontend/menu/main_menu.h"
#include "frontend/menu/main_menu_v4.h"
#include "frontend/menu/notes_screen.h"
#include "frontend/publisher.h"
#include "frontend/widgets/fade_in_background.h"
#include "platform/scene/runtime.h"
#include "platform/ui/handler.h"

namespace vellaro::Menu {
namespace {

// Only records the new screen and plays the click. Callers that need the old screen must read it
// before this call.
void open(Screens screen) {
    currentScreen = screen;
    playClick();
}

void backToGrid() { open(Screens::LevelSelector); }
void creditsBack() { open(Screens::Intro); }

void levelSelectorBack() {
    currentMenu->returnToTitle();
    playClick();
}

// The setting has to be a field of PlayerSave::current, as both callers pass, because the flush
// that follows is of that save.
void flip(bool& setting) {
    setting = !setting;
    PlayerSave::flush();
    playClick();
}

void openLevel(int place) {
    // Places count positions in the campaign, while level saves are kept by level id, so only the
    // save calls go through levelIdAtPlace.
    if (!canLevelBePlayed(place, /*directLevelId=*/false)) return;
    playClick();
    if (!CameraControls::levelSaveExists(levelIdAtPlace(place))) return currentMenu->loadLevel(place, false);
    // With a save present nothing loads yet. The place is kept in currentLevel, from which
    // continueLevel and startOver take it once the player has chosen.
    currentScreen = Screens::Continue;
    currentLevel = place;
}

void continueLevel() {
    backToGrid();
    currentMenu->loadLevel(currentLevel, /*directLevelId=*/false);
}

// The save has to be erased before continueLevel, which starts the load.
void startOver() {
    CameraControls::eraseLevelSave(levelIdAtPlace(currentLevel));
    continueLevel();
}

// Selecting index 0 on each opening starts the notebook at the first level and refills its cards
// from the present save.
void allNotes() {
    open(Screens::AllNotes);
    currentMenu->object().get<NotesScreen>()->allNotesSelectLevel(0);
}

void eraseWarning() {
    // Must come before open, which overwrites currentScreen. Both the cancel and the confirm
    // button go back to the screen kept here.
    screenToReturnToId = currentScreen;
    open(Screens::EraseWarning);
}

void eraseWarningBack() {
    // Set before the screen changes, so that it is already in place for the transition this
    // causes.
    FadeInBackground::overrideDisableNextTransition = true;
    open(screenToReturnToId);
}

// Forgets the campaign. Coins, settings, play time and all that lies outside the campaign stay.
void resetSave() {
    PlayerSave& progress = PlayerSave::current;
    for (const int id : campaign) {
        // Level ids count from 1 and these arrays from 0, so the level with id 5 is cleared at
        // index 4.
        progress.notesCollected[id - 1] = progress.levelFinished[id - 1] = 0;
        CameraControls::eraseLevelSave(id);
    }
    // This also clears the three leaf flags that MainMenuV4 indexes.
    progress.customEpisodeData = {};
    progress.startedLevel1 = false;
    PlayerSave::flush();
}

// The save is cleared before the scenery is reset, so that the two agree once saveReset runs.
void eraseWarningConfirm() {
    eraseWarningBack();
    resetSave();
    findComponent<MainMenuV4>()->saveReset();
}

void runSecretLevel() {
    // Set before play is called, so that play already finds the request.
    goToSecretLevel = true;
    currentMenu->play();
}

// The action is a template argument, so each use becomes a plain function without captures that
// fits in the handler table.
template <void (*action)()>
void afterClick() {
    playClick();
    action();
}

// The unary plus turns a lambda without captures into a function pointer. Entries that call
// openLink need no afterClick, since openLink plays the click itself.
const Handler handlers[] = {
    {"Menu.play", &MainMenu::play},
    {"Menu.runSecretLevel", runSecretLevel},
    {"Menu.credits", +[] { open(Screens::Credits); }},
    {"Menu.creditsBack", creditsBack},

    {"Menu.openLevel", openLevel},
    {"Menu.continueLevel", continueLevel},
    {"Menu.startOver", startOver},
    {"Menu.continueBack", backToGrid},
    {"Menu.levelSelectorBack", levelSelectorBack},
    {"Menu.allNotes", allNotes},
    {"Menu.allNotesBack", backToGrid},

    {"Menu.levelSelectorSettings", +[] { open(Screens::Options); }},
    {"Menu.optionsMusic", +[] { flip(PlayerSave::current.musicEnabled); }},
    {"Menu.optionsSound", +[] { flip(PlayerSave::current.soundEnabled); }},
    {"Menu.optionsBack", backToGrid},
    {"Menu.eraseWarning", eraseWarning},
    {"Menu.eraseWarningConfirm", eraseWarningConfirm},
    {"Menu.eraseWarningBack", eraseWarningBack},

    {"Menu.showAchievements", afterClick<GameServices::showAchievementsUi>},
    {"Menu.googlePlayLogin", afterClick<GameServices::LoginGooglePlay>},
    {"Menu.googlePlayLogout", afterClick<GameServices::Logout>},
    {"Menu.resetAchievements", GameServices::resetAllAchievements},

    {"Menu.rateNow", +[] { openLink(Publisher::rateUrl); }},
    {"Menu.sendFeedback", +[] { openLink(Publisher::productUrl); }},
    {"Menu.openTamselHomepage", +[] { openLink(Publisher::makerUrl); }},
    {"Menu.moreGamesStart", +[] { openLink(Publisher::moreGamesStart, "CrossPromo_StartScreen"); }},
    {"Menu.moreGamesMenu", +[] { openLink(Publisher::moreGamesPublisher, "CrossPromo_MenuScreen"); }},
    {"Menu.moreGamesCredits", +[] { openLink(Publisher::moreGamesPublisher, "CrossPromo_CreditsScreen"); }},
    {"Menu.moreGamesEnd", +[] { openLink(Publisher::moreGamesEnd, "CrossPromo_EndScreen"); }},
};

}  // namespace

// Shares the on-screen back buttons' functions, so the key and the buttons leave a screen in the
// same way, click included.
void goBack() {
    switch (currentScreen) {
        case Screens::Intro: return Runtime::requestQuit();
        case Screens::Credits: return creditsBack();
        case Screens::LevelSelector: return levelSelectorBack();
        case Screens::Options:
        case Screens::AllNotes:
        case Screens::Continue: return backToGrid();
        // The warning wants an answer.
        case Screens::EraseWarning:
        case Screens::None: return;
    }
}

}  // namespace vellaro::Menu
