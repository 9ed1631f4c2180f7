// The root of the "GameUI" scene. It publishes the widgets, and looks after what no single screen owns: the back key,
// the scale of the canvas and the count of notes.
#include <fmt/core.h>

#include <utility>

#include "engine/level_flow.h"
#include "engine/progress/player_save.h"
#include "frontend/campaign.h"
#include "frontend/in_game/hint_screens.h"
#include "frontend/in_game/level_menu.h"
#include "frontend/in_game/photo_browser.h"
#include "frontend/in_game_widgets.h"
#include "frontend/menu_animations.h"
#include "frontend/widgets/tall_screen_fit.h"
#include "platform/core/input.h"
#include "platform/scene/runtime.h"

namespace vellaro::InGameUI {
namespace {

// The item camera, at depth 2, draws the items over their slots. But it also draws a flying note, which its card
// covers.
constexpr float depthBelowItems = 1, depthAboveItems = 2.5f;

const std::pair<const char*, ObjectRef*> publishedObjects[] = {
    {"helpButton", &helpButton},
    {"hintForHints", &hintForHints},
    {"hintGlow", &hintGlow},
    {"actionCameraFrame", &actionCameraFrame},
    {"note", &noteButton},
    {"noteOverlay", &noteOverlay},
    {"noteOverlayBackground", &noteOverlayBackground},
    {"menuButtonRef", &menuButtonRef},
};

const std::pair<const char*, Handle<Image>*> publishedImages[] = {
    {"backButton", &backButton},
    {"rotationHintXImage", &rotationHintXImage},
    {"rotationHintYImage", &rotationHintYImage},
    {"screenOverlay", &screenOverlay},
    {"loadingEllipses", &loadingEllipses},
    {"tutorialDragDown", &tutorialDragDown},
    {"tutorialDragLeft", &tutorialDragLeft},
    {"tutorialDragRight", &tutorialDragRight},
    {"tutorialItem", &tutorialItem},
    {"tutorialPlaceKey", &tutorialPlaceKey},
    {"pointer", &pointer},
};

template <class T, int N>
void publishAll(Array<Handle<T>, N>& widgets, const Value& references, const Links& links) {
    if (references.items().size() != N) throw FormatError(fmt::format("a list of {} widgets is needed", N));
    for (int i = 0; i < N; ++i) widgets[i] = links.component<T>(references.items()[i]);
}

// Done while the scene is built, so that the widgets are there before any behaviour is created.
void publishWidgets(const Value& fields, const Links& links) {
    for (const auto& [name, object] : publishedObjects) *object = links.object(fields[name]);
    for (const auto& [name, image] : publishedImages) *image = links.component<Image>(fields[name]);
    gameplay = links.component<CanvasGroup>(fields["gameplay"]);
    levelName = links.component<Text>(fields["levelName"]);
    note = links.component<Note>(fields["note"]);
    publishAll(slots, fields["slots"], links);
    publishAll(slotsWalkthrough, fields["slotsWalkthrough"], links);
    publishAll(notesMenu, fields["menuNotesRef"], links);
}

// Its object also has the Canvas, a LevelMenu, the HintScreens and a PhotoBrowser.
class Root final : public Behaviour {
public:
    Root(const Value& fields, const Links& links)
        : gameplayScreen(links.component<CanvasGroup>(fields["gameplayScreen"])),
          noteButtonText(links.component<Text>(fields["noteButtonText"])) {
        publishWidgets(fields, links);
    }

private:
    void onCreate() override {
        PlayerSave::init();
        canvas = object().get<Canvas>();
        menu = object().get<LevelMenu>();
        hints = object().get<HintScreens>();
        photos = object().get<PhotoBrowser>();
        menuActive = false;
        fitCanvasToScreen(*canvas);
    }

    void onStart() override { Menu::commonInit(); }

    void onUpdate() override {
        if (Input::keyPressed(Input::Key::Escape)) answerBackKey();
        fitCanvasToScreen(*canvas);
        menuActive = menu->menuScreen->activeSelf() || hints->hintsRewatchScreen->activeSelf() ||
                     hints->hintsWatchAllLevels->activeSelf();
        // The buttons would shine through a screen's backdrop, between its own.
        gameplayScreen->alpha = menuActive || photos->browserScreen->activeSelf() ? 0 : 1;
        canvas->depth = noteOverlay->activeSelf() ? depthAboveItems : depthBelowItems;
        showNoteCount();
    }

    // Late, so that a tween which a screen starts in its update shows in the same frame.
    void onLateUpdate() override { Menu::updateAnimations(); }

    // Closes the topmost screen, or opens the menu when there is none.
    void answerBackKey() {
        if (menu->rateNowScreen->activeSelf()) return menu->rateNowBack();
        if (hints->hintsRewatchScreen->activeSelf()) return hints->hintsReplayBack();
        if (hints->hintsWatchAllLevels->activeSelf()) return hints->hintsAllLevelsBack();
        if (hints->walkthroughScreen->activeSelf()) return hints->walkthroughClose();
        if (photos->browserScreen->activeSelf()) return photos->CloseScreenshotBrowser();
        if (menu->menuScreen->activeSelf()) return menu->close();
        if (noteOpened()) return noteClose();
        // A note on its way out has been closed already.
        if (!noteOverlay->activeSelf()) menu->menuScreen->setActive(true);
    }

    void showNoteCount() {
        const int count = Menu::lastLevel < 1 ? 0 : Menu::foundNotesOnLevel(Menu::lastLevel - 1);
        if (std::exchange(noteCountLast, count) != count) noteButtonText->text = fmt::format("({}/3)", count);
        if (CameraControls::levelNumber == 0) noteButtonText->object().parent()->setActive(false);
    }

    Handle<LevelMenu> menu;
    Handle<HintScreens> hints;
    Handle<PhotoBrowser> photos;
    Handle<CanvasGroup> gameplayScreen;
    Handle<Text> noteButtonText;
    int noteCountLast = -1;
};

void back() {
    if (!busy()) CameraControls::back();
}

const ComponentType rootType{"InGameUI", addFromFields<Root>};
const Handler backHandler{"InGameUI.back", back};

const Runtime::Hook resetHook = Runtime::onReset([] {
    menuActive = false;
    helpClicked = 0;
    Note::clickedIconId.clear();
});

}  // namespace
}  // namespace vellaro::InGameUI
