/*
 * Checks that level 127 refuses damaged saves, that its reset button gives a spoiled board another
 * chance, and that a thrown switch leaves the time of the last progress alone. The last two play
 * the level to a named step first and depart from the solution there.
 */
#include "engine/level_flow.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level127, ASaveWithAnImpossibleBoardOrScaleIsRefused) {
    const struct {
        const char* what;
        int offset, value;
    } faults[] = {
        {"a picked piece that is no tile or weight", 0, 3},
        {"a swap without its first tile", 4, 19},
        {"a tile's number", 44, 9},
        {"a tile's place", 64, 4},
        {"two tiles on one place", 64, 1},
        {"a weight's slot", 439, 12},
        {"the element that a weight follows", 455, 0},
    };
    for (const auto& fault : faults) {
        // A level of its own for each fault keeps one patched restore from affecting the next.
        PlayedLevel level(127);
        EXPECT_TRUE(level.refusesSaveWith(fault.offset, fault.value)) << fault.what;
    }
    // The last word of the block, written again as it is.
    EXPECT_FALSE(PlayedLevel(127).refusesSaveWith(535, 128));
}

TEST(Level127, TheResetButtonUndoesAWrongTile) {
    PlayedLevel level(127);
    level.playUntil("SolvePuzzleA1");
    level.play("tap zoomCross00 zoomH1Door A1tile1 A1tile3 A1tile0 A1tile2");
    EXPECT_FALSE(level["zoomH1Floor"]->usable);

    // The same four tiles solve the board in the order 0, 3, 1, 2, once the reset has had two
    // seconds to finish.
    level.play("tap A1Reset\n wait 2\n tap A1tile0 A1tile3 A1tile1 A1tile2");
    EXPECT_TRUE(level["zoomH1Floor"]->usable);
}

TEST(Level127, TheThrownSwitchDoesNotKeepPuttingOffTheOfferOfAHint) {
    PlayedLevel level(127);
    level.playThrough("MainSwitch");
    // Read after the switch has been thrown, so any change during the next second would come from
    // the level refreshing it.
    const auto lastProgress = CameraControls::hintHintTimestamp;
    level.play("wait 1");
    EXPECT_EQ(CameraControls::hintHintTimestamp, lastProgress);
}

}  // namespace
}  // namespace vellaro
