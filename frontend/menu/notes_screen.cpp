/*
 * Builds the notebook from its scene description and shows the notes of one chosen level. A tap on
 * a level button arrives through the handler at allNotesSelectLevel, which highlights that button,
 * fills every card and then hides what has not been found.
 */
#include "frontend/menu/notes_screen.h"

#include "engine/progress/player_save.h"
#include "frontend/campaign.h"
#include "platform/scene/description.h"
#include "platform/ui/handler.h"

namespace vellaro {
namespace {

constexpr Color chosenNumber = Color::rgb(0xE9E9E9);
constexpr Color otherNumber = Color::rgb(0x696969);

void buildNotesScreen(GameObject& object, const Value& fields, const Links& links) {
    NotesScreen& screen = object.add<NotesScreen>();
    screen.allNotesLevelButtons = links.objects(fields["allNotesLevelButtons"]);
    screen.allNotesArray = links.components<Note>(fields["allNotesArray"]);
}

const ComponentType notesScreenType{"NotesScreen", buildNotesScreen};
const Handler selectHandler{"Menu.allNotesSelectLevel", &NotesScreen::allNotesSelectLevel};

}  // namespace

void NotesScreen::allNotesSelectLevel(int levelIndex) {
    for (int i = 0; i < allNotesLevelButtons.size(); ++i) {
        const GameObject& button = *allNotesLevelButtons[i];
        button.get<Image>()->setEnabled(i == levelIndex);
        button.child("Text")->get<Text>()->color = i == levelIndex ? chosenNumber : otherNumber;
    }
    const int place = levelIndex + 1;
    // The index counts from 0, places and level ids from 1: index 2 is place 3, whose id less one
    // is the entry read.
    const int found = PlayerSave::current.notesCollected[Menu::levelIdAtPlace(place) - 1];
    for (int i = 0; i < allNotesArray.size(); ++i) {
        CameraControls::assignNoteData(*allNotesArray[i], place, i + 1);
        // Bit 0 stands for note 1, so a value of 5 shows notes 1 and 3. The card must be filled
        // first, because setupNote reads its drawing and icon.
        InGameUI::setupNote(*allNotesArray[i], found >> i & 1);
    }
}

}  // namespace vellaro
