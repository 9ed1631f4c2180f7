// The card on which one of a level's notes is read.
#pragma once

#include <string>

#include "frontend/campaign.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace vellaro {

using Menu::notesPerLevel;

// { type = "Note", date = link, count = link, text = link, footer = link, notFound = link, border = link, icon = link }
class Note final : public Component {
public:
    Handle<Text> date, count, text, footer, notFound;
    // A note that is a drawing is the border's override sprite.
    Handle<Image> border, icon;
    // "" when the note has no icon.
    std::string iconId;

    static inline std::string clickedIconId;

    // Forgets a tap that is left over from another scene.
    Note() { clickedIconId.clear(); }

    void iconClick();
    // The icon that was tapped since the last poll; "" when none was.
    static std::string pollIconClicked();

    bool isDrawing() const { return border->overrideSprite != nullptr; }
    // Switches the date, the count, the text and the footer.
    void showWriting(bool shown);
};

namespace CameraControls {

// Fills the card with note 1, 2 or 3 of the level at that place of an episode, from 1. The endings, which are in no
// episode and at place 0, have more notes, and their texts are the campaign's.
void assignNoteData(Note& note, int levelNumber, int noteId, int episode = Menu::episodeIndex + 1);

}  // namespace CameraControls

namespace InGameUI {

// Shows a filled card's contents, or only that it is still to be found.
void setupNote(Note& note, bool discovered);

}  // namespace InGameUI
}  // namespace vellaro
