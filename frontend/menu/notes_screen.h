// The menu's notebook: the three notes of any level of the campaign.
#pragma once

#include "frontend/note.h"

namespace vellaro {

// { type = "NotesScreen", allNotesLevelButtons = {link ...}, allNotesArray = {link ...} }, beside the menu's component.
class NotesScreen final : public Component {
public:
    // Each has an Image that marks it as chosen, and a child "Text".
    List<ObjectRef> allNotesLevelButtons;
    List<Handle<Note>> allNotesArray;

    void allNotesSelectLevel(int levelIndex);
};

}  // namespace vellaro
