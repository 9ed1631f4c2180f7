/*
 * Fills a note card from the localization dictionary and decides which of its parts are seen.
 * assignNoteData looks up the texts, the drawing and the icon, and setupNote then hides them if
 * the note is undiscovered, so the two are called in that order. A tap on the icon is held in a
 * static string until it is polled.
 */
#include "frontend/note.h"

#include <fmt/core.h>

#include <utility>

#include "engine/localization.h"
#include "platform/scene/description.h"
#include "platform/ui/handler.h"

namespace vellaro {
namespace {

void buildNote(GameObject& object, const Value& fields, const Links& links) {
    Note& note = object.add<Note>();
    note.date = links.component<Text>(fields["date"]);
    note.count = links.component<Text>(fields["count"]);
    note.text = links.component<Text>(fields["text"]);
    note.footer = links.component<Text>(fields["footer"]);
    note.notFound = links.component<Text>(fields["notFound"]);
    note.border = links.component<Image>(fields["border"]);
    note.icon = links.component<Image>(fields["icon"]);
}

const ComponentType noteType{"Note", buildNote};
const Handler iconHandler{"Note.iconClick", &Note::iconClick};

// Each episode has its own story. "" for what a level's notes do not have.
std::string lookUp(int episode, int levelNumber, std::string_view what) {
    // Episode 2, level 3 and "Note1" make the key "v2level3Note1".
    const std::string key = fmt::format("v{}level{}{}", episode, levelNumber, what);
    const std::string& value = Localization::lookupInDictionary(key);
    // The dictionary marks an entry that is deliberately absent with "%%".
    return value == "%%" ? "" : value;
}

// The picture that a value such as "%icon_shovel" names; "" for a value of another kind.
std::string pictureName(std::string value, std::string_view kind) {
    if (!value.starts_with(kind)) return "";
    // The value is a copy, so erasing is harmless to the dictionary. "%icon_shovel" becomes
    // "icon_shovel".
    std::erase(value, '%');
    return value;
}

}  // namespace

void Note::iconClick() { clickedIconId = iconId; }

// Reading also clears, so a tap is reported once. A second tap before the poll replaces the first.
std::string Note::pollIconClicked() { return std::exchange(clickedIconId, {}); }

void Note::showWriting(bool shown) {
    for (const Handle<Text>& line : {date, count, text, footer}) line->setEnabled(shown);
}

void CameraControls::assignNoteData(Note& note, int levelNumber, int noteId, int episode) {
    // Place 0 overrides any episode that the caller passed.
    if (levelNumber == 0) episode = Menu::episodeIndex + 1;
    note.count->text = fmt::format("{}/{}", noteId, notesPerLevel);
    note.date->text = lookUp(episode, levelNumber, "NoteDate");
    note.text->text = lookUp(episode, levelNumber, fmt::format("Note{}", noteId));
    // Only the last note of a level carries the footer.
    note.footer->text = noteId == notesPerLevel ? lookUp(episode, levelNumber, "Coord$") : "";

    // Must precede showWriting, because isDrawing looks at this sprite to decide whether the
    // writing is hidden.
    note.border->overrideSprite = Sprite::named(pictureName(note.text->text, "%drawing"));
    note.showWriting(!note.isDrawing());

    note.iconId = pictureName(lookUp(episode, levelNumber, fmt::format("Icon{}", noteId)), "%icon");
    note.icon->sprite = Sprite::named(note.iconId);
    note.icon->object().setActive(!note.iconId.empty());
}

void InGameUI::setupNote(Note& note, bool discovered) {
    note.showWriting(discovered && !note.isDrawing());
    note.notFound->setEnabled(!discovered);
    // An icon is a tool that the note lends, so it has to be earned as well.
    note.icon->object().setActive(discovered && !note.iconId.empty());
    if (discovered) return;
    // showWriting has just switched the count off with the rest, but an undiscovered card still
    // tells which note it is.
    note.count->setEnabled(true);
    // Keeps an undiscovered drawing from showing. isDrawing is false from here until
    // assignNoteData fills the card again.
    note.border->overrideSprite = nullptr;
}

}  // namespace vellaro
