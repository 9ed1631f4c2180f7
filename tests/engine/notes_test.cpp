/*
 * Plays levels with notes in them and follows a tapped note from the save record to the screen and
 * the notes menu. A tap sets the note's bit in the level's byte of PlayerSave, and the note then
 * flies to the view and is switched off. Tests must set levelId and any saved bits before start,
 * since the level is built from them.
 */
#include "engine/notes.h"

#include "engine/localization.h"
#include "engine/progress/achievements.h"
#include "engine/progress/player_save.h"
#include "frontend/campaign.h"
#include "frontend/in_game_widgets.h"
#include "tests/support/level_test.h"

namespace vellaro {
namespace {

using namespace CameraControls;

struct NotesTest : LevelTest {
    NotesTest() {
        levelId = 118;
        PlayerSave::init();
    }

    void start() {
        startLevel(R"(thing "note1" { at = {-4, 0, 0} }, thing "note2Rubble" {},
                      thing "pillar" { at = {4, 0, 0}, thing "note3" { at = {0, 3, 0}, thing "seal" { groups = {} } } })");
    }

    // Levels count from 1 and the array from 0; note n owns bit n - 1, so note3 alone gives 0b100.
    uint8_t& collected() const { return PlayerSave::current.notesCollected[levelId - 1]; }
};

TEST_F(NotesTest, TappedNoteIsRecordedFliesToTheScreenAndStaysAway) {
    start();
    tap(element("note2Rubble"));
    EXPECT_FALSE(activeNote);

    const ElementRef note = element("pillar.note3");
    tap(note);
    EXPECT_EQ(collected(), 0b100);
    EXPECT_TRUE(reported(GameServices::achievementSecretNote));
    EXPECT_FALSE(reported(GameServices::achievementAllNotes));
    EXPECT_EQ(note->gameObject->child("seal")->layer, Layer::named("Note"));
    run(0.6f);
    EXPECT_THAT(note->gameObject->position(), IsNear(Vector3{0, 0, -14}, 1e-3f));
    run(0.5f);
    EXPECT_FALSE(note->gameObject->activeSelf());
    // The first figure is the number of this note, not how many were found: one bit is set, yet it
    // reads 3.
    EXPECT_EQ(InGameUI::note->count->text, "3/3");
    EXPECT_TRUE(pointerBlocked());

    reload();
    EXPECT_FALSE(element("pillar.note3")->visible);
    EXPECT_TRUE(element("note1")->visible);
}

TEST_F(NotesTest, EachEpisodeTellsItsOwnStory) {
    const std::pair<int, const char*> cases[] = {{118, "v4level2Note1"}, {42, "v3level2Note1"}, {63, "v4level0Note1"}};
    for (const auto& [id, key] : cases) {
        // The trace also assigns levelId, so it has to stand before start.
        SCOPED_TRACE(levelId = id);
        start();
        tap(element("note1"));
        const std::string& text = Localization::lookupInDictionary(key);
        EXPECT_NE(text, "%%");
        EXPECT_EQ(InGameUI::note->text->text, text);
        EXPECT_EQ(InGameUI::notesMenu[0]->text->text, text);
    }
}

TEST_F(NotesTest, LastNoteOfTheCampaignIsAnAchievement) {
    for (const int id : Menu::campaign) PlayerSave::current.notesCollected[id - 1] = 0b111;
    // Must follow the loop, which would otherwise overwrite this byte if the level is in the
    // campaign.
    collected() = 0b110;
    start();
    tap(element("note1"));
    EXPECT_EQ(collected(), 0b111);
    EXPECT_TRUE(reported(GameServices::achievementAllNotes));
}

TEST_F(NotesTest, NoteSavedInFlightDoesNotComeBack) {
    start();
    tap(element("note1"));
    // Stops half-way through a flight that takes up to 0.6 seconds.
    run(0.3f);
    saveAndRestore();
    EXPECT_FALSE(element("note1")->gameObject->activeSelf());
}

}  // namespace
}  // namespace vellaro
