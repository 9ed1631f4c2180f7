/*
 * Drives the in-game interface as a player would, with taps, button pushes and the back key, and
 * checks layout, texts, menus and notes. Pushing by name also waits 0.7 seconds for animations, so
 * the order and timing of calls matter. Notes found by tapping elements appear on a card after a
 * delay, and the tests close that card at different moments. Several tests compare screen
 * positions with those taken at rest or with the centre of the screen.
 */
#include "engine/localization.h"
#include "frontend/action_camera_frame.h"
#include "frontend/publisher.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"
#include "platform/ui/event_system.h"
#include "tests/frontend/in_game/in_game_test.h"
#include "tests/support/allocations.h"

namespace vellaro {
namespace {

using testing::ElementsAre;

// The notes stand four units apart, so that each can be tapped by itself.
constexpr const char* threeNotes =
    R"(thing "note1" { at = {-4, 0, 0} }, thing "note2" {}, thing "note3" { at = {4, 0, 0} })";
constexpr std::pair<int, int> screenSizes[] = {{720, 1280}, {1080, 2340}, {768, 1024}, {1920, 1080}};

TEST_F(InGameTest, TheDisplayLeavesTheViewClearAndEveryButtonWholeOnAnyScreen) {
    script.init = [] { LevelBase::initQuests({"Open"}); };
    startLevel();
    for (const auto& [width, height] : screenSizes) {
        SCOPED_TRACE(width);
        Screen::width = width, Screen::height = height;
        step();
        for (const Handle<Image>& image : InGameUI::canvas->object().getAllInTree<Image>()) {
            // Pictures that are hidden or let touches through cannot be in the way, so they are
            // left out.
            if (!image->running() || !image->catchesPointer) continue;
            SCOPED_TRACE(image->object().name);
            const Rect rect = image->rect().screenRect();
            // Buttons must keep to the two ends of the screen's height. At 1280 that means
            // starting at 1164.8 or later, or ending by 179.2.
            EXPECT_TRUE(rect.y >= 0.91f * height || rect.max().y <= 0.14f * height);
            // The corners are taken one pixel inside the edge. Exactly one widget there means that
            // no other one overlaps the button.
            for (const Vector2 corner : {rect.min() + Vector2{1, 1}, rect.max() - Vector2{1, 1}}) {
                EXPECT_EQ(EventSystem::widgetsAt(corner).size(), 1u);
            }
        }
    }
    Screen::width = 1080, Screen::height = 2160;
    step();
    EXPECT_NEAR(InGameUI::canvas->matchWidthOrHeight, 0.7385f, 1e-4f);
}

TEST_F(InGameTest, EveryTextFitsAndEveryPictureExistsInBothLanguages) {
    const auto check = [](GameObject& root) {
        for (const Handle<Text>& text : root.getAllInTree<Text>()) EXPECT_TRUE(text->block().fits) << text->text;
        for (const Handle<Image>& image : root.getAllInTree<Image>()) {
            // A picture without a sprite passes. The name is only asked for when the check fails,
            // and then there is a sprite.
            EXPECT_TRUE(!image->shownSprite() || image->shownSprite()->size().x > 0) << image->shownSprite()->name();
        }
    };
    for (const char* language : {"English", "German"}) {
        // Set before the level is entered, so that its interface comes up in that language.
        Device::systemLanguage = language;
        enterLevel("");
        check(InGameUI::canvas->object());
        for (const int episode : {3, 4}) {
            for (int place = 0; place <= 20; ++place) {
                // Place 0 has six notes and the other twenty have three, which makes 66 for each
                // episode. Each is put on both kinds of card, because a text that fits one may not
                // fit the other.
                for (int noteId = 1; noteId <= (place == 0 ? 6 : 3); ++noteId) {
                    for (const Handle<Note>& card : {InGameUI::note, InGameUI::notesMenu[0]}) {
                        CameraControls::assignNoteData(*card, place, noteId, episode);
                        check(card->object());
                    }
                }
            }
        }
    }
}

TEST_F(InGameTest, ASettledScreenIsPressedAndPaintedWithoutAllocating) {
    startLevel();
    push("notesButton");
    OverlayList list;
    const auto frame = [&] {
        step();
        EventSystem::widgetsAt(Screen::size() / 2);
        // The same list is emptied and filled again in each frame, so that its storage can be
        // reused.
        list.vertices.clear();
        list.batches.clear();
        InGameUI::canvas->paint(list);
    };
    // One frame runs uncounted, to let the list and any caches grow to the size they need.
    frame();
    EXPECT_EQ(allocationsDuring(frame), 0u);
}

TEST_F(InGameTest, TheBackKeyClosesTheTopmostScreenOrOpensTheMenu) {
    startLevel();
    // With nothing open the back key opens the menu; with the rating screen on top it closes that
    // one first.
    backKey();
    EXPECT_TRUE(InGameUI::menuActive);
    push("rateButton");
    ASSERT_TRUE(shown("rateNowScreen"));
    backKey();
    EXPECT_FALSE(shown("rateNowScreen"));

    push("menuNotesButton");
    EXPECT_THAT(UiRect::of(widget("menuPanelNotes")).screenPosition(), IsNear(Screen::size() / 2, 0.1f));
    // A panel that is already open has to be centred again one step after the screen changes its
    // width.
    Screen::width = 2000;
    step();
    EXPECT_THAT(UiRect::of(widget("menuPanelNotes")).screenPosition(), IsNear(Screen::size() / 2, 0.1f));
    // From the notes panel the back key leaves the menu altogether instead of returning to the
    // main panel.
    backKey();
    EXPECT_FALSE(InGameUI::menuActive);

    // The notes panel was the last one open, yet the menu button must bring up the main panel.
    push("menuButton");
    EXPECT_THAT(UiRect::of(widget("menuPanelMain")).screenPosition(), IsNear(Screen::size() / 2, 0.1f));
    push("resumeButton");
    EXPECT_FALSE(InGameUI::menuActive);
}

TEST_F(InGameTest, TheMenuSwitchesTheSoundOpensLinksAndSavesOnLeaving) {
    std::vector<std::string> opened;
    Device::openUrl = [&](const std::string& url) { opened.push_back(url); };
    startLevel();
    push("menuButton");
    EXPECT_FALSE(shown("achievementsButton"));

    push("musicButton");
    // Read from the file and not from memory, so the switch must have been saved at once, and
    // without touching the other setting.
    EXPECT_FALSE(savedProgress().musicEnabled);
    EXPECT_TRUE(savedProgress().soundEnabled);
    EXPECT_EQ(widget("musicButton").child("Icon")->get<Text>()->text, "\uf026");
    EXPECT_EQ(widget("soundButton").child("Icon")->get<Text>()->text, "\uf028");

    // Three pushes open two links: "rateButton" only brings up the screen that holds
    // "rateNowButton".
    for (const char* button : {"moreGamesButton", "rateButton", "rateNowButton"}) push(button);
    EXPECT_THAT(opened, ElementsAre(Publisher::moreGamesPublisher, Publisher::rateUrl));
    // Closes the rating screen, which would otherwise lie over the exit button.
    backKey();

    push("exitButton");
    EXPECT_EQ(Scenes::active(), "MainMenu");
    EXPECT_TRUE(CameraControls::levelSaveExists(levelId));
    EXPECT_THAT(Analytics::events(), testing::IsSupersetOf({"CrossPromo_MenuScreen", "level_quit 3"}));
}

TEST_F(InGameTest, AFoundNoteIsShownLendsItsIconAndIsPutAway) {
    startLevel(threeNotes);
    // Taken before any note is found, to show later that a card which was put away comes back to
    // the same place.
    const Rect cardAtRest = UiRect::of(widget("noteCard")).screenRect();
    tap(element("note2"));
    run(1.2f);
    ASSERT_TRUE(shown("noteCard"));
    EXPECT_EQ(InGameUI::note->text->text, Localization::lookupInDictionary("v4level3Note2"));
    EXPECT_EQ(widget("noteButtonText").get<Text>()->text, "(1/3)");

    // Two pushes leave one click to collect. The first poll returns the icon's name and uses it
    // up, so the second returns nothing.
    push(InGameUI::note->icon->object());
    push(InGameUI::note->icon->object());
    EXPECT_EQ(Note::pollIconClicked(), "icon_shovel");
    EXPECT_EQ(Note::pollIconClicked(), "");
    push("noteCard");
    EXPECT_FALSE(shown("noteOverlay"));

    tap(element("note3"));
    run(1.2f);
    EXPECT_THAT(UiRect::of(widget("noteCard")).screenRect().min(), IsNear(cardAtRest.min(), 0.1f));
    // This note lends no icon, so the footer is shown in its place.
    EXPECT_TRUE(InGameUI::note->footer->running());
    EXPECT_FALSE(InGameUI::note->icon->running());
    // A point at the left edge, beside the card: touching there puts the note away too.
    click({20, 640});
    run(0.7f);
    EXPECT_FALSE(InGameUI::noteShown());
}

TEST_F(InGameTest, ANoteClosedTheMomentItAppearsLeavesNothingInTheWay) {
    startLevel(threeNotes);
    tap(element("note1"));
    // Stops at the first step in which the note counts as shown, to close it as early as possible.
    // The limit of 60 keeps the loop from running forever if it never appears.
    for (int i = 0; i < 60 && !InGameUI::noteShown(); ++i) step();
    push("noteCard");
    EXPECT_FALSE(widget("ExitOverlay").activeSelf());
    EXPECT_TRUE(EventSystem::widgetsAt(Screen::size() / 2).empty());
}

TEST_F(InGameTest, TheBackKeyPutsAFoundNoteAwayWhetherItIsUpOrOnItsWay) {
    startLevel(threeNotes);
    const Rect cardAtRest = UiRect::of(widget("noteCard")).screenRect();
    // Without a wait the key comes while the first note is still on its way; after 1.2 seconds the
    // second one is fully up.
    for (const float wait : {0.0f, 1.2f}) {
        SCOPED_TRACE(wait);
        tap(element(wait == 0 ? "note1" : "note2"));
        run(wait);
        backKey();
        // A second press while the card goes away is not one for the menu.
        backKey();
        run(1.2f);
        EXPECT_FALSE(shown("noteOverlay"));
        EXPECT_FALSE(InGameUI::menuActive);
    }
    // Both notes count as found, even the one that was dismissed before it appeared.
    EXPECT_EQ(widget("noteButtonText").get<Text>()->text, "(2/3)");

    tap(element("note3"));
    run(1.2f);
    EXPECT_TRUE(InGameUI::noteShown());
    EXPECT_THAT(UiRect::of(widget("noteCard")).screenRect().min(), IsNear(cardAtRest.min(), 0.1f));
    // Once the card has had 0.7 seconds to go away, the next press belongs to the menu again.
    backKey();
    run(0.7f);
    backKey();
    EXPECT_TRUE(InGameUI::menuActive);
}

TEST_F(InGameTest, TheMenuGivesNothingOfANoteAwayBeforeItIsFound) {
    startLevel();
    push("notesButton");
    // The second note of this level has an icon, so the check that none is shown has something to
    // hide.
    const Note& card = *InGameUI::notesMenu[1];
    EXPECT_TRUE(card.notFound->running());
    EXPECT_FALSE(card.text->running());
    EXPECT_FALSE(card.icon->running());
}

TEST_F(InGameTest, ADrawingFoundAfterTheMenuWasOpenedIsADrawingThere) {
    levelId = 115;
    startLevel(threeNotes);
    const Note& card = *InGameUI::notesMenu[0];
    // Opening the menu first fills the card as not found, so the later look at the same card shows
    // whether it is filled anew.
    push("notesButton");
    EXPECT_FALSE(card.isDrawing());
    push("notesCloseButton");

    tap(element("note1"));
    run(1.2f);
    for (const char* button : {"noteCard", "menuButton", "menuNotesButton"}) push(button);
    ASSERT_TRUE(card.isDrawing());
    // A drawing replaces the sprite of the border, and neither text nor placeholder may run beside
    // it.
    EXPECT_EQ(card.border->overrideSprite->name(), "drawing_goat");
    EXPECT_FALSE(card.text->running() || card.notFound->running());
}

TEST_F(InGameTest, TheButtonsWaitWhileTheLetterboxIsShown) {
    script.init = [] { LevelBase::initQuests({"Open"}); };
    startLevel(R"(view "camFar" { at = {30, 0, 0} })");
    CameraControls::showActionCamera(element("camFar"), 5, 0, 0.1f);
    // Each of these buttons is pushed while the action camera runs, and none may open the menu.
    for (const char* button : {"menuButton", "notesButton", "helpButton"}) push(button);
    EXPECT_FALSE(InGameUI::menuActive);

    const auto frame = InGameUI::actionCameraFrame->get<ActionCameraFrame>();
    EXPECT_THAT(frame->left->screenRect().size(), IsNear(Vector2{20.48f, 1280}, 0.01f));
    // The top bar fits between the two side bars: 720 less twice 20.48 leaves 679.04, so the bars
    // do not overlap in the corners.
    EXPECT_THAT(frame->top->screenRect().size(), IsNear(Vector2{720 - 2 * 20.48f, 20.48f}, 0.01f));
}

}  // namespace
}  // namespace vellaro
