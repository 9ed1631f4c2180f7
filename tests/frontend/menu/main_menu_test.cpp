/*
 * Plays the main menu by taps, drags and the back key, and checks the active scene, the texts, the
 * overlay and what was saved. A test prepares PlayerSave::current or level saves, enters the menu
 * or its level grid, and runs for just long enough to catch a fade or glide at a known point, so
 * the run times are part of what is checked. Menu::currentScreen, Menu::lastLevel and the screen
 * size are set from outside a scene, and tests that need a certain start set them before entering.
 */
#include "frontend/menu/main_menu.h"

#include "engine/level_flow.h"
#include "engine/level_save.h"
#include "frontend/campaign.h"
#include "frontend/note.h"
#include "frontend/publisher.h"
#include "platform/audio/audio_source.h"
#include "platform/core/files.h"
#include "platform/scene/camera.h"
#include "platform/scene/runtime.h"
#include "platform/services/analytics.h"
#include "platform/services/notifications.h"
#include "platform/ui/canvas.h"
#include "tests/support/allocations.h"
#include "tests/support/menu_test.h"

namespace vellaro {
namespace {

using Menu::Screens;
using ::testing::ElementsAre;

class MainMenuTest : public MenuTest {
protected:
    // One byte is enough, as the menu tests look at whether the save exists and never resume from
    // its content.
    static void leaveLevelSave(int levelId) {
        ASSERT_TRUE(Files::replace(CameraControls::levelSavePath(levelId), Bytes{1}));
    }
    // Reads the file afresh instead of looking at PlayerSave::current, so a change that was made
    // in memory but not written shows up as a failure.
    static PlayerSave onDisk() {
        const Bytes bytes = Files::read(Files::join(Device::dataFolder, PlayerSave::FILE_NAME)).value();
        PlayerSave record;
        PlayerSave::readSave(bytes, record);
        return record;
    }
    // Starts from the first page: six pages of three levels, up to "16 - 18", then BONUS, then
    // INFO make seven turns.
    static void swipeToInfoPage() {
        for (int page = 0; page < 7; ++page) swipe();
    }
    // Drags from the middle of the slider by its own height, so the distance fits any screen size.
    static void raise(std::string_view slider) {
        const Rect place = placeOf(slider);
        drag(place.center(), place.center() + Vector2{0, place.height});
    }
    // The button stands in the 3D scene and not on the canvas, so its place on the screen has to
    // come from the camera.
    static void tapSecretButton() {
        click(Camera::main()->worldToScreen(GameObject::find("SupaSecretButton")->position()).xy());
    }
    // A hidden overlay counts as 0, whatever alpha its image still holds.
    static float overlayAlpha() {
        return shown("screenOverlay") ? GameObject::find("screenOverlay")->get<Image>()->color.a : 0;
    }

    // The record in memory. Its arrays are indexed by level id minus one, hence the 111 - 1 in the
    // tests.
    PlayerSave& progress = PlayerSave::current;
};

TEST_F(MainMenuTest, ANewPlayerFliesThroughThePortalStraightIntoTheFirstLevel) {
    enter("MainMenu");
    run(1);
    const Vector3 before = Camera::main()->object().position();
    tap("play");
    run(0.5f);
    // A second tap in mid-flight must not start the flight over: the level is still expected 1.05
    // seconds after the first tap.
    tap("play");
    EXPECT_GT(distance(Camera::main()->object().position(), before), 3);
    run(0.55f);
    EXPECT_EQ(Scenes::active(), "Level111");
    EXPECT_EQ(Menu::currentScreen, Screens::Intro);
    EXPECT_TRUE(onDisk().startedLevel1);
}

TEST_F(MainMenuTest, OnlyAnUnlockedLevelLoadsAndOnlyTheFirstRequestCounts) {
    // Finishing level 111, the first of the grid, unlocks the second, which is 118. The third
    // stays locked and is drawn at half alpha.
    progress.levelFinished[111 - 1] = 1;
    enterGrid();
    EXPECT_EQ(GameObject::find("level2")->get<CanvasGroup>()->alpha, 1);
    EXPECT_EQ(GameObject::find("level3")->get<CanvasGroup>()->alpha, 0.5f);
    tap("level3");
    run(1);
    EXPECT_EQ(Scenes::active(), "MainMenu");
    tap("level2");
    // Comes while the fade to level2 has begun. Had the later tap won, Level111 would be active at
    // the end.
    tap("level1");
    run(0.25f);
    EXPECT_NEAR(overlayAlpha(), 0.6f, 0.1f);
    run(0.5f);
    EXPECT_EQ(Scenes::active(), "Level118");
}

TEST_F(MainMenuTest, ALevelWithASaveIsContinuedOrStartedOver) {
    leaveLevelSave(111);
    // Continuing has to come first, because it keeps the save that was left once before the loop.
    // After starting over there would be no save to ask about in a second round.
    for (const bool keeps : {true, false}) {
        Menu::currentScreen = Screens::Intro;
        enterGrid();
        tap("level1");
        // Going back from the question must neither load the level nor touch the save, so the
        // second tap asks again.
        tap("continueBack");
        tap("level1");
        tap(keeps ? "continueLevel" : "startOver");
        run(0.7f);
        EXPECT_EQ(Scenes::active(), "Level111");
        EXPECT_EQ(CameraControls::levelSaveExists(111), keeps);
    }
}

TEST_F(MainMenuTest, TheGridOpensOnTheLastLevelAndGlidesOnAfterAFirstFinish) {
    const struct {
        int level;
        bool finishedBefore;
        // The caption at 0.9 seconds, before the glide, and at 1.9 seconds, after it. Level 116 is
        // the last on its page: finished for the first time it moves "1 - 3" on to "4 - 6",
        // finished again it stays. Level 118 has the higher id but sits in the middle of the page,
        // so nothing moves.
        const char *opensOn, *endsOn;
    } cases[] = {{116, false, "1 - 3", "4 - 6"},   {116, true, "1 - 3", "1 - 3"},  {118, false, "1 - 3", "1 - 3"},
                 {125, false, "16 - 18", "BONUS"}, {128, false, "BONUS", "BONUS"}, {129, false, "BONUS", "INFO"},
                 {133, false, "1 - 3", "1 - 3"}};
    for (const auto& [level, finishedBefore, opensOn, endsOn] : cases) {
        Menu::lastLevel = level;
        // Set again for each case, together with the level, as the signal describes one finish
        // just before the menu is entered.
        Menu::finishedLastLevelSignal = true;
        CameraControls::levelAlreadyCompleted = finishedBefore;
        enter("MainMenu");
        run(0.9f);
        EXPECT_EQ(textOf("worldCaption"), opensOn) << level;
        run(1);
        EXPECT_EQ(textOf("worldCaption"), endsOn) << level;
    }
}

TEST_F(MainMenuTest, TheBackKeyLeadsOutOneScreenAtATime) {
    enterGrid();
    swipe();
    tap("levelSelectorSettings");
    pressBackKey();
    tap("allNotes");
    pressBackKey();
    // Settings and notes were both opened from the second page and both lead back to it, not to
    // the first.
    EXPECT_EQ(textOf("worldCaption"), "4 - 6");
    pressBackKey();
    run(1.2f);
    EXPECT_EQ(overlayAlpha(), 0);
    tap("credits");
    pressBackKey();
    // Back from the credits leads to the title screen. Only a further press there, at the end of
    // the test, asks to quit.
    EXPECT_FALSE(Runtime::quitRequested());

    tap("play");
    run(1.6f);
    EXPECT_EQ(textOf("worldCaption"), "1 - 3");
    tap("levelSelectorBack");
    run(0.6f);
    pressBackKey();
    EXPECT_TRUE(Runtime::quitRequested());
}

TEST_F(MainMenuTest, TheOptionsSwitchSoundAndSignIn) {
    enterGrid();
    tap("levelSelectorSettings");
    tap("optionsSound");
    EXPECT_FALSE(onDisk().soundEnabled);
    // Sound is off and music still on at this point, so the two must show different glyphs.
    EXPECT_EQ(GameObject::find("optionsSound")->child("Setting")->get<Text>()->text, "\uF026");
    EXPECT_EQ(GameObject::find("optionsMusic")->child("Setting")->get<Text>()->text, "\uF028");
    tap("optionsMusic");
    EXPECT_FALSE(onDisk().musicEnabled);

    tap("googlePlayLogout");
    run(0.2f);
    EXPECT_FALSE(shown("showAchievements"));
    tap("googlePlayLogin");
    run(0.2f);
    EXPECT_TRUE(shown("showAchievements"));
}

TEST_F(MainMenuTest, TheEraseForgetsTheCampaignAndNothingElse) {
    // Both sides of the line are filled: the campaign data that has to go, and the coins, the
    // photo and bonus level 133 that have to stay.
    progress.levelFinished[111 - 1] = progress.levelFinished[133 - 1] = progress.photoTakenOnLevel[111 - 1] = 1;
    progress.notesCollected[111 - 1] = 0b111;
    progress.customEpisodeData[0] = 1;
    progress.coins = 9;
    leaveLevelSave(118);
    leaveLevelSave(133);
    enterGrid();
    tap("levelSelectorSettings");
    run(0.2f);
    tap("eraseWarning");
    pressBackKey();
    tap("eraseWarningBack");
    // Checked directly after the tap with no time run in between, so a background that starts
    // fading in from nothing would be caught.
    EXPECT_GT(GameObject::find("optionsScreen")->get<Image>()->color.a, 0.7f) << "the background must not blink";
    EXPECT_EQ(textOf("completed"), "Completed: 5%");

    tap("eraseWarning");
    tap("eraseWarningConfirm");
    EXPECT_EQ(textOf("completed"), "Completed: 0%");
    EXPECT_EQ(textOf("noteRequirement1"), "Collect notes: 0/12");
    EXPECT_FALSE(shown("SSSymbol_1"));
    EXPECT_FALSE(CameraControls::levelSaveExists(118));
    EXPECT_TRUE(CameraControls::levelSaveExists(133));
    // Memory and file are checked apart: the texts above show the live record, this shows that the
    // erase was also written.
    const PlayerSave saved = onDisk();
    EXPECT_FALSE(saved.startedLevel1 || saved.levelFinished[111 - 1] || saved.customEpisodeData[0]);
    EXPECT_TRUE(saved.coins == 9 && saved.levelFinished[133 - 1] && saved.photoTakenOnLevel[111 - 1]);
}

TEST_F(MainMenuTest, SlidingAlongTheNumbersLeafsThroughTheFoundNotes) {
    // Bits 0 and 2 are set, so the third level has its first and third note and lacks the second.
    progress.notesCollected[116 - 1] = 0b101;
    enterGrid();
    tap("allNotes");
    const auto readable = [](const char* card) { return GameObject::find(card)->get<Note>()->text->running(); };
    EXPECT_FALSE(readable("note1"));
    // One drag without lifting the pointer. The number under its end becomes the selected one, and
    // the cards then show the notes of level 3.
    drag(placeOf("notesOfLevel1").center(), placeOf("notesOfLevel3").center());
    EXPECT_TRUE(readable("note1") && !readable("note2") && readable("note3"));
    EXPECT_TRUE(GameObject::find("notesOfLevel3")->get<Image>()->enabled());
    EXPECT_FALSE(GameObject::find("notesOfLevel1")->get<Image>()->enabled());
    tap("allNotesBack");
}

TEST_F(MainMenuTest, RemindersAreReplacedUntilTheSecondLevelIsFinished) {
    enter("MainMenu");
    // Entering twice must leave two reminders and not four, so the second visit has to replace
    // those of the first.
    enter("MainMenu");
    ASSERT_EQ(Notifications::pending().size(), 2u);
    EXPECT_EQ(Notifications::pending()[1].delay, std::chrono::hours(48));
    EXPECT_EQ(Notifications::pending()[1].title, "Come on, then");
    progress.levelFinished[118 - 1] = 1;
    enter("MainMenu");
    EXPECT_TRUE(Notifications::pending().empty());
}

TEST_F(MainMenuTest, EveryLinkCanBeReachedOnEveryScreenShape) {
    for (const auto& [width, height] : {std::pair{720, 1280}, {1080, 2340}, {768, 1024}, {1280, 720}}) {
        SCOPED_TRACE(width);
        Screen::width = width;
        Screen::height = height;
        Menu::currentScreen = Screens::Intro;
        // Cleared for each shape, while the analytics events pile up over all four. That is why
        // just the first four events are compared below.
        opened.clear();
        enter("MainMenu");
        for (const char* name : {"moreGameFront", "credits", "openTamselHomepage", "moreGamesCredits"}) tap(name);
        tap("creditsBack");
        enterGrid();
        swipeToInfoPage();
        for (const char* name : {"moreGameEnd", "rateNow", "sendFeedback", "levelSelectorSettings", "adImage"})
            tap(name);
        using namespace Publisher;
        // Nine taps before and after the swipes, besides creditsBack, give seven addresses:
        // "credits" and "levelSelectorSettings" open a screen instead of a link.
        EXPECT_THAT(opened, ElementsAre(moreGamesStart, makerUrl, moreGamesPublisher, moreGamesEnd, rateUrl, productUrl,
                                        moreGamesPublisher));
    }
    EXPECT_THAT(std::span(Analytics::events()).first(4),
                ElementsAre("CrossPromo_StartScreen", "CrossPromo_CreditsScreen", "CrossPromo_EndScreen",
                            "CrossPromo_MenuScreen"));
}

TEST_F(MainMenuTest, ThreeLeavesRaiseTheStepWithTheSecretButton) {
    progress.customEpisodeData = {1, 0, 1};
    enter("MainMenu");
    const auto stepHeight = [] { return GameObject::find("portalStepMover")->position().y; };
    const auto stepIsHeard = [] { return !GameObject::find("portalStepMover")->get<AudioSource>()->mute; };
    // The resting height, used as the base for both halves. Entering the menu again builds the
    // scene anew, which also undoes the stone that is moved by hand.
    const float sunk = stepHeight();
    run(3);
    EXPECT_TRUE(shown("SSSymbol_1") && !shown("SSSymbol_2") && shown("SSSymbol_3"));
    EXPECT_EQ(stepHeight(), sunk);
    // Even within reach, the button would be dead.
    const ObjectRef stone = GameObject::find("portalStepMover");
    stone->setPosition(stone->position() + Vector3{0, 8, 0});
    tapSecretButton();
    run(1);
    EXPECT_EQ(Scenes::active(), "MainMenu");

    progress.customEpisodeData = {1, 1, 1};
    enter("MainMenu");
    run(1.8f);
    // Halfway up after 1.8 seconds and at the full 8 after 2.8. The wider tolerance here allows
    // for a step in motion; at the end it has to stand still and be silent.
    EXPECT_NEAR(stepHeight(), sunk + 4, 0.1f);
    EXPECT_TRUE(stepIsHeard());
    run(1);
    EXPECT_NEAR(stepHeight(), sunk + 8, 1e-4f);
    EXPECT_FALSE(stepIsHeard());
    tapSecretButton();
    run(0.9f);
    EXPECT_EQ(Scenes::active(), "Level133");
}

TEST_F(MainMenuTest, TheStarInTheTitleLeadsToTheThirdSecretLevel) {
    enter("MainMenu");
    tap("runSecretLevel");
    run(1.7f);
    EXPECT_EQ(Scenes::active(), "Level59");
}

TEST_F(MainMenuTest, EitherPairOfSlidersOpensTheToggleGrid) {
    enter("MainMenu");
    tap("credits");
    raise("leftSlider");
    // One slider alone must do nothing, however long it is left raised.
    run(1);
    EXPECT_EQ(Scenes::active(), "MainMenu");
    raise("rightSlider");
    run(0.7f);
    EXPECT_EQ(Scenes::active(), "Vellaro2SecretPuzzle");

    Menu::currentScreen = Screens::Intro;
    enterGrid();
    swipeToInfoPage();
    raise("leftSliderFull");
    // A level request in between the two sliders must not keep the second one from opening the
    // grid.
    Menu::currentMenu->loadLevel(1, false);
    raise("rightSliderFull");
    run(0.7f);
    EXPECT_EQ(Scenes::active(), "Vellaro2SecretPuzzle");
}

TEST_F(MainMenuTest, EveryTextFitsTheNarrowestScreenInBothLanguages) {
    Screen::width = 1080;
    Screen::height = 2340;
    for (const char* language : {"English", "German"}) {
        // Set before the scenes are entered, so that their texts are built in this language.
        Device::systemLanguage = language;
        for (const char* scene : {"MainMenu", "Outro", "Vellaro2SecretPuzzle", "Ads"}) {
            enter(scene);
            for (GameObject* root : GameObject::roots()) {
                for (const auto& text : root->getAllInTree<Text>()) {
                    // The version may overflow its strip.
                    EXPECT_TRUE(text->block().fits || text->object().name == "BuildVersion") << text->text;
                    // On top of fitting its own block, a text must leave room at the sides: at a
                    // width of 1080 it has to be narrower than 1020.
                    EXPECT_LT(text->rect().screenRect().width, Screen::width - 60) << text->text;
                }
            }
        }
    }
}

TEST_F(MainMenuTest, ASettledFrameAllocatesNothing) {
    enterGrid();
    // Lets the opening animations run out first, since the claim is about a menu at rest.
    run(1);
    EXPECT_EQ(allocationsDuring([] { step(10); }), 0u);
}

TEST_F(MainMenuTest, ASignalThatHasFiredDoesNotFireAgain) {
    enterGrid();
    tap("level1");
    // Keeps the menu alive, as a slow load would.
    for (GameObject* root : GameObject::roots()) root->survivesLoads = true;
    run(1);
    EXPECT_EQ(ShowAdAndLoadLevel::levelToLoad, 111);
    EXPECT_EQ(logged("Level to load"), 1);
}

}  // namespace
}  // namespace vellaro
