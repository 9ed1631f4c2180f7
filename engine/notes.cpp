/*
 * Finds a level's hidden notes, records the ones the player takes and flies the taken one to the
 * screen. findNotes fills the shared notes array and hides those whose bit is already set in the
 * level's save byte. takeNote sets that bit, starts the flight through beginFlight and opens the
 * card. updateNoteFlight then moves the paper on each call until its time is up and clears
 * activeNote, which the pointer code reads as input being disabled.
 */
#include "engine/notes.h"

#include <charconv>

#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "engine/driver/flow_steps.h"
#include "engine/driver/item_steps.h"
#include "engine/driver/rig.h"
#include "engine/progress/game_services.h"
#include "engine/progress/player_save.h"
#include "frontend/campaign.h"
#include "frontend/in_game_widgets.h"

namespace vellaro::CameraControls {
namespace {

constexpr Array<std::string_view, notesPerLevel> noteNames{"note1", "note2", "note3"};
constexpr int secretNote = 3;
// One for each bit of the level's byte. Only the endings have more than three.
constexpr int mostNotes = 8;
constexpr Sound rustle(AudioLib::notePickup, 0.5f);
constexpr float sizeOnScreen = 1.05f;
// Seconds from the tap until the note is at the screen, and until it is gone.
constexpr float flightTime = 0.5f, shownTime = 1;

// How the flying note lay when it was taken, and the scale that it grows to.
Vector3 activeNotePosition, activeNoteScale, activeNoteScaleTarget;
Quaternion activeNoteRotation;
float activeNoteTimestamp = 0;

uint8_t& collectedOnLevel() { return PlayerSave::current.notesCollected[progressIndex()]; }

int numberOf(const std::string& name) {
    constexpr std::string_view stem = "note";
    int number = 0;
    // Searching from the right makes the last "note" count: "notes/desk/note2" gives 2. Without
    // the stem, or without digits after it, number stays 0 and the check below throws.
    if (const size_t at = name.rfind(stem); at != name.npos)
        std::from_chars(name.data() + at + stem.size(), name.data() + name.size(), number);
    if (number < 1 || number > mostNotes) throw GameError(name + " is no note");
    return number;
}

void beginFlight(ElementRef note) {
    static const Layer noteLayer = Layer::named("Note");
    GameObject& paper = *note->gameObject;
    paper.setParent(itemCamera->object());
    paper.setLayerOfTree(noteLayer);

    activeNote = note;
    activeNoteTimestamp = LevelTime::time;
    activeNotePosition = paper.position();
    activeNoteRotation = paper.rotation();
    // Read after the change of parent, because updateNoteFlight sets the local scale under the
    // item camera.
    activeNoteScale = activeNoteScaleTarget = paper.localScale();
    // A note without extent keeps its scale, which also avoids dividing by zero. Otherwise, a
    // scale of (1, 1, 1), whose length is about 1.73, and a size of 2.1 give 1.05 / 2.1 * 1.73,
    // about 0.87 on each axis.
    if (const float size = shownBounds(paper).extents().length(); size > 0)
        activeNoteScaleTarget = Vector3::all(sizeOnScreen / size * activeNoteScale.length());
}

}  // namespace

void findNotes() {
    for (const ElementRef& element : elements) {
        const int index = indexOf(noteNames, element->shortName());
        if (index < 0 || !element->gameObject) continue;
        notes[index] = element;
        // The shift binds before the mask, so this tests one bit: a byte of 5 hides notes 1 and 3
        // and leaves note 2.
        if (collectedOnLevel() >> index & 1) element->visible = false;
    }
}

void takeNote(ElementRef note) {
    const int number = numberOf(note->name);
    // Note 3 sets the bit of value 4. Taking a note again changes nothing in the byte.
    collectedOnLevel() |= 1 << (number - 1);
    beginFlight(note);
    assignNoteData(*InGameUI::note, levelNumber, number, levelEpisode);
    InGameUI::noteOpen();
    AudioPlayer::play2D(rustle);

    if (number == secretNote) GameServices::saveAchievement(GameServices::achievementSecretNote);
    if (Menu::calculateFoundNoteCount() == notesPerLevel * Menu::levelsPerEpisode)
        GameServices::saveAchievement(GameServices::achievementAllNotes);
}

void updateNoteFlight() {
    if (!activeNote) return;
    float& hudAlpha = InGameUI::gameplay->alpha;
    hudAlpha = moveTowards(hudAlpha, 0, hudFadeSpeed * LevelTime::deltaTime);

    const float elapsed = LevelTime::time - activeNoteTimestamp;
    // The paper arrives after half of shownTime and then stays there, as the clamp holds 1. The
    // goal is read anew on each call, so the paper follows the quad if that moves.
    const float flown = clamp01(elapsed / flightTime);
    GameObject& paper = *activeNote->gameObject;
    paper.setPosition(lerp(activeNotePosition, screenQuad->position(), flown));
    paper.setLocalScale(lerp(activeNoteScale, activeNoteScaleTarget, flown));
    paper.setRotation(slerp(activeNoteRotation, Quaternion::lookRotation(-screenQuad->forward()), flown));
    if (elapsed <= shownTime) return;
    activeNote->visible = false;
    activeNote = nullptr;
}

}  // namespace vellaro::CameraControls
