/*
 * Records the gestures made in a level, plays them back in a fresh run and expects the same
 * events. The fixture starts in the "Testing" scene, where a click on a row sets the recorder's
 * flags; this has to come before the level is entered. Recorded steps are written to a text file
 * in the data folder, which playback reads when the level starts.
 */
#include "engine/developer/test_recorder.h"

#include "engine/developer/recording_pointer.h"
#include "engine/progress/player_save.h"
#include "frontend/in_game_widgets.h"
#include "platform/core/clock.h"
#include "platform/core/content.h"
#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/scene/scenes.h"
#include "platform/ui/panels.h"
#include "tests/support/level_test.h"

namespace vellaro {
namespace {

using namespace CameraControls;
using enum InteractionEventType;

constexpr const char* scene =
    R"(thing "lever" {}, thing "note1" { at = {4, 0, 0} }, view "camDoor" { at = {0, 0, -15} })";

struct TestRecorderTest : LevelTest {
    TestRecorderTest() {
        Content::provide("screens/main_menu.lua", "return {}");
        Content::provide("screens/transition.lua", "return {}");
        Scenes::load("Testing");
        step();
        Panels::run();
    }

    static std::string stepsFile() { return Files::join(Device::dataFolder, "FixtureSteps.txt"); }

    // Rows are 32 pixels high and the middle of the first is 24 below the top, so row 1 is clicked
    // 56 below it.
    static void clickPanelRow(int row) { clickPanel({22, Screen::height - 24.0f - 32 * row}); }

    static void leaveThrough(const char* next) {
        Scenes::load(next);
        step(3);
    }
};

// A line is one or more pairs of coordinates, one more number and the name of a button. What is
// read must format back to the same text.
TEST(RecordedStep, ReadsOnlyWholeLines) {
    for (const char* line : {"0.5,0.5,1.5,None", "0,1,0.25,0.5,0.75,1,2,Back"})
        EXPECT_EQ(formatStep(parseStep(line).value()), line);
    // Among these are a missing coordinate, the "nan" that number parsers often accept, and an
    // unknown button.
    for (const char* line : {"", "1,None", "0.5,1,None", "0,0,0,1,None", "0,x,1,None", "0,nan,1,None", "0,0,1,Menu"})
        EXPECT_FALSE(parseStep(line)) << line;
}

TEST_F(TestRecorderTest, PlaysBackWhatItRecorded) {
    std::vector<std::string> story;
    script.processEvent = [&](InteractionEventType type) {
        if (type == DragEnd && element("lever")->focused) {
            // The difference runs against the drag: pulling by 2 to the right gives about -2, a
            // tap about 0, and the limit lies between them.
            story.push_back(difference.x < -1.5f ? "pulled" : "tapped");
            if (difference.x < -1.5f) pushCamera(element("camDoor"));
        }
    };
    clickPanelRow(1);
    ASSERT_TRUE(TestRecorder::isRecording && !TestRecorder::isPlayback);
    startLevel(scene);
    tap(element("note1"));
    run(2);
    click(UiRect::of(*InGameUI::noteButton).screenPosition());
    run(1);
    dragBy(element("lever"), {2, 0});
    settle();
    click(InGameUI::backButton->rect().screenPosition());
    settle();
    tap(element("lever"));
    EXPECT_THAT(story, testing::ElementsAre("pulled", "tapped"));

    // The steps belong to the level, not to the scene that follows it.
    leaveThrough("Ads");
    // One line for each gesture: the tap on the note, the note button, the pull, the back button,
    // and the tap on the lever. Coordinates are fractions of the screen, and the lever is in its
    // middle.
    EXPECT_THAT(Files::readText(stepsFile()).value_or(""),
                testing::MatchesRegex(".*None\n.*Note\n.*None\n.*Back\n0.5,0.5,.*None\n"));
    leaveThrough("MainMenu");
    // While recording, the way to the main menu leads back to the test scene.
    ASSERT_EQ(Scenes::active(), "Testing");

    clickPanelRow(0);
    ASSERT_TRUE(TestRecorder::isPlayback && !TestRecorder::isRecording);
    // Emptied, so that what it holds afterwards comes from the playback alone.
    story.clear();
    enterLevel(scene);
    EXPECT_EQ(PlayerSave::current.notesCollected[levelId - 1], 0);
    // Long enough for all five steps and for the wait after them, which ends in the message
    // checked below because no step finishes the level.
    run(40);
    EXPECT_THAT(story, testing::ElementsAre("pulled", "tapped"));
    EXPECT_EQ(PlayerSave::current.notesCollected[levelId - 1], 1);
    EXPECT_EQ(getCurrentCamera()->name, "camMain");
    EXPECT_GT(logged("Level failed to finish."), 0);
}

TEST_F(TestRecorderTest, MissingFileAndMalformedLinesPlayNothing) {
    clickPanelRow(2);
    EXPECT_EQ(logged("Level has not been recorded."), 1);
    enterLevel(scene);
    run(12);
    EXPECT_THAT(events, testing::IsEmpty());

    // The first line has no number or button and is skipped with a warning. The second ends in a
    // carriage return and still has to be played.
    ASSERT_TRUE(Files::replace(stepsFile(), asBytes("0.5,0.5\n0.5,0.5,0.5,0.5,1,None\r\n")));
    reload();
    run(2);
    EXPECT_EQ(logged("Skipping a malformed step"), 1);
    EXPECT_THAT(events, testing::ElementsAre(Drag, Up, DragEnd));
}

TEST_F(LevelTest, RecordingALevelThatTheGameLacksIsOnlyAWarning) {
    // The catalog knows only "Testing", so looking up the level finds nothing.
    Content::provide("catalog.lua", R"(return { hasScene = function(name) return name == "Testing" end,
        scene = function(name) return name == "Testing" and import("screens/testing") or nil end })");
    Scenes::load("Testing");
    step();
    Panels::run();
    for (const int row : {1, 2}) TestRecorderTest::clickPanelRow(row);
    step();
    // Two rows were clicked, but the missing scene is reported once.
    EXPECT_EQ(logged("There is no scene named \"Level1\""), 1);
    EXPECT_EQ(Scenes::failure(), "");
}

TEST_F(LevelTest, FingerMarkerTrailsItsPointAndOutstaysAQuickTap) {
    startLevel();
    const ObjectRef finger = InGameUI::tutorialItem->object();
    finger->setActive(true);
    RecordingPointer& marker = finger->add<RecordingPointer>();
    marker.mainCamera = mainCamera;
    marker.worldPosition = {8, 0, 0};
    marker.startTime = Time::now();
    run(0.1f);
    // A tenth of a second after its start the marker is only at 2 on its way to 8.
    EXPECT_THAT(UiRect::of(*finger).screenPosition(), IsNear(pixelOf({2, 0, 0}), 0.1f));

    // The touch lasted 0.1 s. The marker still shows 0.2 s later and is gone after 0.4 s.
    marker.endTime = Time::now();
    run(0.2f);
    EXPECT_FLOAT_EQ(InGameUI::tutorialItem->color.a, 0.7f);
    run(0.2f);
    EXPECT_FALSE(finger);
}

}  // namespace
}  // namespace vellaro
