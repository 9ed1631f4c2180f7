/*
 * Plays level 63 by script and checks what each step unlocks: a figure after an interrupted note,
 * a door after its note, and the ending after seven blows.
 */
#include "engine/notes.h"
#include "platform/scene/environment.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level63, ASaveWhileTheFiguresNoteIsInFlightStillWakesTheOtherFigure) {
    PlayedLevel level(63);
    level.play("tap startZoom dieZoom up1Zoom");
    ASSERT_FALSE(level["breakGuy"]->usable);
    level.play("tap noeGuy now");
    // The save has to fall while the note is still active, or the resume below would prove nothing
    // about an interrupted one.
    ASSERT_TRUE(CameraControls::activeNote && level["note3"]->visible);

    level.resume();
    EXPECT_TRUE(level["breakGuy"]->usable);
}

TEST(Level63, TheDoorWaitsForItsNoteAndForMostOfAPull) {
    PlayedLevel level(63);
    level.play("tap startZoom surviveZoom youAliveZoom");
    EXPECT_FALSE(level["doorEntrance"]->usable);
    level.play("note note4\n drag doorEntrance 0 -1.2");
    // A pull of 1.2 brings the door to about 0.6, still too little to make the next zoom usable.
    EXPECT_NEAR(level["doorEntrance"]->current, 0.6f, 0.02f);
    EXPECT_FALSE(level["youAlive1Zoom"]->usable);
}

TEST(Level63, TheSeventhBlowDarkensTheAirAndEndsTheLevelWhenTheBeaconHasFallen) {
    PlayedLevel level(63);
    level.play("tap startZoom dieZoom up1Zoom\n note noeGuy\n tap up2Zoom breakGuy*4");
    EXPECT_TRUE(level["crack13"]->visible);
    EXPECT_FALSE(level["crack9"]->visible);

    // With the four blows above, these make seven; the last doesn't wait, so the ending is timed
    // from it.
    level.play("tap breakGuy*2\n tap breakGuy now");
    level.stage.run(22);
    EXPECT_NEAR(Environment::current.fogColor.b, 0.22f, 0.001f);
    EXPECT_TRUE(level["planeBig"]->visible);
    EXPECT_FALSE(level["wood17"]->visible || level["bobo27"]->visible || level["breakGuy"]->usable);
    EXPECT_FALSE(level.stage.finished());
    level.stage.run(1);
    EXPECT_TRUE(level.stage.finished());
}

}  // namespace
}  // namespace vellaro
