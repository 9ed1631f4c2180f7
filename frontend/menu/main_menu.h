// The main menu: it starts the game, shows one screen at a time, and fades out into the level that was chosen.
#pragma once

#include "frontend/menu/cross_promotion.h"
#include "frontend/menu/portal_flight.h"
#include "frontend/screen_helpers.h"
#include "platform/core/clock.h"

namespace vellaro {

class LevelGrid;
class Links;
class MainMenu;
class Text;
class Value;

namespace Menu {

enum class Screens { None, Intro, LevelSelector, Options, Credits = 6, AllNotes = 9, Continue, EraseWarning };

// It outlives the scene, so the menu reopens on the screen that it had.
inline Screens currentScreen = Screens::Intro;
// Where the erase warning goes back to.
inline Screens screenToReturnToId = Screens::None;
// The place whose Continue screen is open.
inline int currentLevel = -1;
// The portal leads to the third episode's secret level.
inline bool goToSecretLevel = false;
inline Handle<MainMenu> currentMenu;

// What the device's back key does on the current screen.
void goBack();

}  // namespace Menu

// { type = "Menu", ... }, with a link for each of its scene references.
class MainMenu final : public Behaviour {
public:
    static void build(GameObject& object, const Value& fields, const Links& links);

    // From the title through the portal, and from the level grid back.
    void play();
    void returnToTitle() { menuReturnTimestamp = Time::now(); }

    // `level` is a place, or an id when directLevelId is set. Refused when it is locked or a load is under way.
    void loadLevel(int level, bool directLevelId);
    // Asks no questions, and replaces a request that is pending.
    void signalLevel(int levelId);

    bool showsScenery() const { return flight.cameraActive(); }
    bool showsLevelGrid() const { return levelScreen->activeInHierarchy(); }

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void showSignIn() const;
    void showSoundSwitches() const;
    void activateScreens() const;
    void updateOverlay() const;
    void updateLoadSignal();
    void updatePortal();
    void leavePortal();
    void updatePortalReturn();
    void updateMenuFades();
    void whiten(float alpha) const;

    Handle<Image> screenOverlay;
    ObjectRef playScreen, levelScreen, optionsScreen, creditsScreen, allNotesScreen, continueScreen, eraseWarningScreen;
    ObjectRef googlePlayButton, googlePlayButtonLogout, achievementsButton;
    Handle<Text> musicSetting, soundSetting;
    Handle<LevelGrid> grid;
    Menu::PromotionImages promotion;
    PortalFlight flight;

    // The id of the level that is to be loaded, or one of these.
    static constexpr int noLoad = 0, loadStarted = -1;
    int loadLevelSignal = noLoad;
    double loadLevelSignalTimestamp = Menu::notRunning;
    // The screen is shown fully white once before the load holds it still.
    bool skipFrame = true;

    double startTimestamp = Menu::notRunning;
    bool wasLastLevelFinished = false;
    double portalTimestamp = Menu::notRunning, portalReturnTimestamp = Menu::notRunning;
    double menuTimestamp = Menu::notRunning, menuReturnTimestamp = Menu::notRunning;
};

}  // namespace vellaro
