/*
 * Checks what level 120 restores and what it wipes: the water sounds that must play again after a
 * resume, a frame's line after a mistake, and saves with numbers out of range.
 */
#include "engine/level_base.h"
#include "platform/audio/audio_source.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

// The element must have a custom sound source, as the pointer is followed unchecked.
bool sounding(ElementRef element) { return element->soundCustom.source->isPlaying(); }

TEST(Level120, ARestoreSoundsTheWaterThatIsRunning) {
    PlayedLevel level(120);
    level.playUntil("SolvePuzzle3");
    level.resume();
    EXPECT_TRUE(sounding(level["zoomFountain"]));
    EXPECT_FALSE(sounding(level["keyFrameStand"]));

    // Once the keys are placed the two sounds change over, and a second resume must bring back the
    // new state.
    level.playThrough("PlaceKeys");
    level.resume();
    EXPECT_FALSE(sounding(level["zoomFountain"]));
    EXPECT_TRUE(sounding(level["keyFrameStand"]));
}

TEST(Level120, AWrongMoveOrTheResetButtonWipesAFrame) {
    PlayedLevel level(120);
    level.play("tap zoomBuilding zoomBuildingL");
    // Back over the line, across to no neighbour, and giving up.
    for (const char* mistake : {"tap p1Button2", "tap p1Button3", "tap p1Reset"}) {
        // Each round draws the line anew on the same level. The assertion that it stands at 1 ties
        // the 0 afterwards to the mistake.
        level.play("tap p1Button2 p1Button4");
        ASSERT_EQ(level["p1line1"]->current, 1) << mistake;
        level.play(mistake);
        EXPECT_EQ(level["p1line1"]->current, 0) << mistake;
    }
}

TEST(Level120, ASaveWithANumberOutOfRangeIsRefused) {
    // A current button, a last button, the tap count, the camera lock.
    for (const auto& [offset, value] : {std::pair{1, 5}, {5, -4}, {17, 8}, {29, -1}, {36, 3}}) {
        PlayedLevel level(120);
        EXPECT_TRUE(level.refusesSaveWith(offset, value)) << offset;
    }
}

}  // namespace
}  // namespace vellaro
