// The card that comes up when a note is found, and flies into the menu when it has been read.
#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "engine/developer/test_recorder.h"
#include "frontend/in_game_widgets.h"
#include "frontend/menu_animations.h"
#include "platform/ui/controls.h"

namespace vellaro::InGameUI {
namespace {

constexpr Color dimmed = Color::black.withAlpha(105 / 255.0f);

const Handler closeHandler{"InGameUI.noteClose", noteClose};

// Lets a tap beside the card close it too.
ObjectRef exitOverlay() { return noteOverlay->child("ExitOverlay"); }

}  // namespace

void noteOpen() {
    GameObject& card = note->object();
    noteOverlay->setActive(true);
    Menu::animateColor(noteOverlayBackground, dimmed, 0.7f);
    Menu::animateActive(exitOverlay(), true, 0.5f, 0.1f);

    // The card waits for the note in the scene to fly up to the screen.
    card.setActive(false);
    card.get<CanvasGroup>()->alpha = 0;
    card.get<Button>()->setEnabled(true);
    note->showWriting(!note->isDrawing());
    Menu::animateActive(card, true, 0.5f);
    Menu::animateColor(card, Color::white, 0.3f, 0.4f);
}

bool noteOpened() { return noteOverlay->activeSelf() && note->object().get<Button>()->enabled(); }

void noteClose() {
    constexpr float duration = 0.6f;
    GameObject& card = note->object();
    // A card that is closed just as it appears would be undone by what is left of its opening.
    std::erase_if(Menu::runningAnimations, [](const Menu::UIAnimation& animation) {
        return animation.gameObject && animation.gameObject->isWithin(*noteOverlay);
    });

    exitOverlay()->setActive(false);
    Menu::animateActive(noteOverlay, false, duration);
    Menu::animateColor(noteOverlayBackground, Color::clear, duration);

    card.get<Button>()->setEnabled(false);
    note->showWriting(false);
    Menu::animateActive(card, false, duration);
    Menu::animateColor(card, Color::white.withAlpha(0), 0.5f, 0.1f);
    Menu::animate(card, menuButtonRef, 0.5f);
    // Back to where it is now, for the next note.
    Menu::animate(card, card, 0, duration);
    AudioPlayer::play2D(AudioLib::noteStore);

    if (!TestRecorder::isRecording) return;
    TestRecorder::uiElement = UiElements::Note;
    TestRecorder::RecordStep(TestRecorder::timeToRecord);
}

}  // namespace vellaro::InGameUI
