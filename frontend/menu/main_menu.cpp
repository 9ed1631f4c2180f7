/*
 * Runs the menu as a set of timestamps and one current screen. A negative timestamp means that its
 * timer is not running; each frame onUpdate turns the running ones into fades, portal flight and
 * screen changes. Input and buttons only set currentScreen, a timestamp or the load signal, and
 * later steps of the frame act on them. A level starts when its signal has aged past the fade,
 * whereupon the id is handed over and the "Ads" scene is loaded.
 */
#include "frontend/menu/main_menu.h"

#include <utility>

#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "engine/level_save.h"
#include "engine/localization.h"
#include "engine/progress/game_services.h"
#include "engine/progress/player_save.h"
#include "frontend/campaign.h"
#include "frontend/menu/level_grid.h"
#include "frontend/menu_animations.h"
#include "platform/core/device.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/scene/description.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/services/notifications.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace vellaro {
namespace {

using namespace Menu;

constexpr float startFadeTime = 1;
constexpr float fadeTime = 0.5f;
constexpr float portalTime = 1;
// The part of the flight after which the screen is white.
constexpr float portalWhiteOut = 0.7f;
// A moment so long ago that a load signalled then needs no fade of its own.
constexpr double longAgo = 1;
constexpr Color afterFinishedLevel = Color::rgb(0xD9FFFF);

const ComponentType menuType{"Menu", MainMenu::build};

// These two variables outlive the scene and need resetting here; goToSecretLevel and
// screenToReturnToId are reset in onCreate each time the menu is created.
const Runtime::Hook resetHook = Runtime::onReset([] {
    currentScreen = Screens::Intro;
    currentLevel = -1;
});

void startMusic() {
    findComponent<MusicReferences>()->init();
    AudioLib::load();
    AudioPlayer::init();
    AudioPlayer::playSoundtracks(AudioPlayer::menuSoundtracks);
}

void addVersionLabel(GameObject& title) {
    GameObject& label = GameObject::create("BuildVersion", title);
    UiRect& rect = label.add<UiRect>();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.setOffsets({0, -35}, {0, 0});
    Text& text = label.add<Text>();
    text.text = Device::version;
    text.style = {.size = 30, .align = {1, 1}, .wraps = false};
}

// A player who has not got past the second level is reminded after one day and after two.
void replaceReminders() {
    constexpr int messageSymbol = 11;
    // Cancelling comes before the check, so a player who has since finished the second level has
    // no old reminder left. For the others each start of the menu counts the hours afresh.
    Notifications::cancelAll();
    if (isLevelFinished(levelIdAtPlace(2))) return;
    // The hours are part of the text keys, as in notification24Title, so another delay needs texts
    // of its own.
    for (const int hours : {24, 48}) {
        Notifications::schedule(
            {.delay = std::chrono::hours(hours),
             .title = Localization::lookupInDictionary(fmt::format("notification{}Title", hours)),
             .message = Localization::lookupInDictionary(fmt::format("notification{}Message", hours)),
             .smallIconColor = {0, 0.6f, 1, 1},
             .smallIcon = messageSymbol});
    }
}

// Any one of the three traces is enough. leavePortal() sets the first of them, so it has to ask
// before it does.
bool hasPlayedBefore() {
    const int firstLevel = levelIdAtPlace(1);
    return PlayerSave::current.startedLevel1 || CameraControls::levelSaveExists(firstLevel) ||
           isLevelFinished(firstLevel);
}

}  // namespace

void MainMenu::build(GameObject& object, const Value& fields, const Links& links) {
    const auto link = [&](const char* name) { return links.object(fields[name]); };
    const auto image = [&](const char* name) { return links.component<Image>(fields[name]); };
    MainMenu& menu = object.add<MainMenu>();
    menu.screenOverlay = image("screenOverlay");
    menu.playScreen = link("playScreen");
    menu.levelScreen = link("levelScreen");
    menu.optionsScreen = link("optionsScreen");
    menu.creditsScreen = link("creditsScreen");
    menu.allNotesScreen = link("allNotesScreen");
    menu.continueScreen = link("continueScreen");
    menu.eraseWarningScreen = link("eraseWarningScreen");
    menu.googlePlayButton = link("googlePlayButton");
    menu.googlePlayButtonLogout = link("googlePlayButtonLogout");
    menu.achievementsButton = link("achievementsButton");
    menu.musicSetting = links.component<Text>(fields["musicSetting"]);
    menu.soundSetting = links.component<Text>(fields["soundSetting"]);
    menu.grid = links.component<LevelGrid>(fields["grid"]);
    menu.promotion = {image("moreGameFront"), image("moreGameEnd"), image("adImage")};
    // At least two cameras must be linked, and their order is the one that the flight uses.
    const List<ObjectRef> cameras = links.objects(fields["cameras"]);
    menu.flight.cameras = {cameras[0], cameras[1]};
}

void MainMenu::onCreate() {
    goToSecretLevel = false;
    // Comes before the promotion routine, which compares the picture addresses recorded in the
    // save.
    PlayerSave::init();
    screenToReturnToId = Screens::None;
    currentMenu = this;
    startMusic();
    startRoutine(loadURLsFromServer(promotion));
    addVersionLabel(*creditsScreen->descendant("CreditsTitle"));
}

void MainMenu::onStart() {
    GameServices::init();
    commonInit();
    startTimestamp = Time::now();
    flight.start();
    // Has to run before finishedLastLevelSignal is cleared below, because the grid reads it to
    // decide whether to slide on to the next page.
    grid->start();
    if (lastLevel >= 0) currentScreen = Screens::LevelSelector;
    // Reads the signal and clears it in one step, so that one finish is not counted at two starts.
    // The kept copy chooses the colour of the opening fade.
    wasLastLevelFinished = std::exchange(finishedLastLevelSignal, false);
    replaceReminders();
    // Screens that open now are laid out in this same frame.
    activateScreens();
}

void MainMenu::onUpdate() {
    GameServices::update();
    showSignIn();
    PlayerSave::current.playTime += Time::deltaTime;
    if (Input::keyPressed(Input::Key::Escape)) goBack();
    AudioPlayer::update();
    // Several steps write the overlay, and the last one in the frame wins. This one sets the
    // ordinary state, which the portal and menu fades further down may paint over.
    updateOverlay();
    updateLoadSignal();
    activateScreens();
    grid->update();
    updateAnimations();
    showSoundSwitches();
    updatePortal();
    updatePortalReturn();
    updateMenuFades();
}

void MainMenu::play() {
    // Presses are ignored while the flight is under way, so it cannot be restarted halfway.
    if (portalTimestamp >= 0) return;
    portalTimestamp = Time::now();
    AudioPlayer::play2D(AudioLib::portalEnterMenu);
}

void MainMenu::loadLevel(int level, bool directLevelId) {
    Log::info("Loading level: {}", level);
    // Once a load has begun the signal holds loadStarted, which differs from noLoad too, so later
    // requests are also refused.
    if (!canLevelBePlayed(level, directLevelId) || loadLevelSignal != noLoad) return;
    // The signal holds ids only; a place is translated here.
    signalLevel(directLevelId ? level : levelIdAtPlace(level));
}

void MainMenu::signalLevel(int levelId) {
    loadLevelSignal = levelId;
    loadLevelSignalTimestamp = Time::now();
}

void MainMenu::showSignIn() const {
    const bool signedIn = PlayerSave::current.useGameServices == GameServicesState::GoolgePlayHasLoggedIn;
    googlePlayButton->setActive(!signedIn);
    googlePlayButtonLogout->setActive(signedIn);
    achievementsButton->setActive(signedIn);
}

void MainMenu::showSoundSwitches() const {
    const auto speaker = [](bool sounding) { return sounding ? "\uF028" : "\uF026"; };
    soundSetting->text = speaker(PlayerSave::current.soundEnabled);
    musicSetting->text = speaker(PlayerSave::current.musicEnabled);
}

void MainMenu::activateScreens() const {
    // Options, notes, Continue and the erase warning open on top of the level screen, so that
    // stays active beneath them.
    const bool overGrid = currentScreen != Screens::Intro && currentScreen != Screens::Credits;
    playScreen->setActive(currentScreen == Screens::Intro);
    levelScreen->setActive(overGrid);
    optionsScreen->setActive(currentScreen == Screens::Options);
    creditsScreen->setActive(currentScreen == Screens::Credits);
    allNotesScreen->setActive(currentScreen == Screens::AllNotes);
    continueScreen->setActive(currentScreen == Screens::Continue);
    eraseWarningScreen->setActive(currentScreen == Screens::EraseWarning);
    // The credits leave the title as the previous screen had it.
    if (currentScreen != Screens::Credits) flight.showTitle(!overGrid);
}

// Clamps, so callers may pass a plain time ratio that runs below 0 or above 1.
void MainMenu::whiten(float alpha) const { showOverlay(*screenOverlay, Color::white.withAlpha(clamp01(alpha))); }

void MainMenu::updateOverlay() const {
    // A pending load takes precedence over the opening fade: a quarter of a second after the
    // signal the screen is half white, and after half a second it stays white.
    if (loadLevelSignalTimestamp >= 0) return whiten(Time::since(loadLevelSignalTimestamp) / fadeTime);
    const float fadedIn = Time::since(startTimestamp) / startFadeTime;
    if (fadedIn >= 1) return screenOverlay->object().setActive(false);
    const Color from = lastLevel != -1 && wasLastLevelFinished ? afterFinishedLevel : Color::black;
    showOverlay(*screenOverlay, from.withAlpha(1 - fadedIn));
}

void MainMenu::updateLoadSignal() {
    // Covers both noLoad and loadStarted, so level ids have to be positive.
    if (loadLevelSignal <= noLoad || !timerDone(loadLevelSignalTimestamp, fadeTime)) return;
    if (std::exchange(skipFrame, false)) return;
    // Marks the load as started while taking the id, so the next frame does not load again. The
    // timestamp stays set, which keeps the overlay white.
    ShowAdAndLoadLevel::levelToLoad = std::exchange(loadLevelSignal, loadStarted);
    Scenes::load("Ads");
}

void MainMenu::updatePortal() {
    float t;
    if (!timerLocalTimeUnclamped(portalTimestamp, t, portalTime)) return;
    // Called before the last whitening, so this frame is still drawn white and the change of
    // screen, applied in the next frame, is not seen.
    if (t >= 1) leavePortal();
    flight.glideIn();
    // White is reached before the flight ends: t = 0.35 gives 0.5, and from 0.7 on it is full.
    whiten(t / portalWhiteOut);
}

void MainMenu::leavePortal() {
    portalTimestamp = notRunning;
    if (goToSecretLevel) {
        // A load that is already pending is kept, since signalLevel() would replace it.
        if (loadLevelSignal == noLoad) signalLevel(VELLARO_3_SECRET_LEVEL);
        return;
    }
    // Must be read before the next line sets startedLevel1, or nobody would count as a first-time
    // player.
    const bool firstPlay = !hasPlayedBefore();
    // The save is written only when the flag really changes.
    if (!std::exchange(PlayerSave::current.startedLevel1, true)) PlayerSave::flush();
    if (firstPlay) {
        loadLevel(1, /*directLevelId=*/false);
        // Backdates the signal that loadLevel() has just stamped, because the portal has already
        // turned the screen white. The value is positive since a negative one would read as not
        // running.
        loadLevelSignalTimestamp = longAgo;
    } else {
        menuTimestamp = Time::now();
        currentScreen = Screens::LevelSelector;
    }
}

void MainMenu::updatePortalReturn() {
    float t;
    // A new flight through the portal has priority over the return.
    if (portalTimestamp >= 0 || !timerLocalTimeUnclamped(portalReturnTimestamp, t, fadeTime)) return;
    flight.glideOut();
    // Only the whitening ends at 1; the timestamp is not cleared, so glideOut() is still called in
    // later frames.
    if (t < 1) whiten(1 - t);
}

void MainMenu::updateMenuFades() {
    float t;
    if (timerLocalTimeUnclamped(menuTimestamp, t, fadeTime)) {
        // Uncovers the level grid out of the white that the portal left.
        whiten(1 - t);
        if (t >= 1) menuTimestamp = notRunning;
    }
    if (!timerLocalTimeUnclamped(menuReturnTimestamp, t, fadeTime)) return;
    whiten(t);
    // Everything below happens once, under full white: the title replaces the grid, and the portal
    // return starts fading the white away.
    if (t < 1) return;
    menuReturnTimestamp = notRunning;
    portalReturnTimestamp = Time::now();
    currentScreen = Screens::Intro;
    flight.beginReturn();
    grid->rewind();
    // Forgets the level that the player came from, so the grid no longer counts as being returned
    // to.
    lastLevel = -1;
}

}  // namespace vellaro
