/*
 * Checks that level 128 copes with a player who leaves a board while a tile is still walking, with
 * or without a restore in between. Both walking tests send the last tap with "now" and go back at
 * once, then wait for the tile to arrive. A third test patches the saved block with values outside
 * their ranges.
 */
#include "engine/camera_stack.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level128, ABoardSolvedBehindThePlayersBackWaitsForThem) {
    PlayedLevel level(128);
    level.playUntil("SolveLeftPuzzle1");
    // Taps come in pairs, a tile and then the place it goes to, with drags of the handle between
    // them in multiples of 0.83. They add up to 1.66. The last tile is only picked here, and the
    // tap that sends it off follows separately.
    level.play(R"(
        back
        tap IslandAZoom PuzzleA1Zoom
        tap SliderTileA_3 SliderTileA_2
        drag SliderHandleA 1.66 0
        tap SliderTileA_3 SliderTileA_8
        drag SliderHandleA -0.83 0
        tap SliderTileA_5 SliderTileA_7
        drag SliderHandleA 0.83 0
        tap SliderTileA_5 SliderTileA_8
        drag SliderHandleA -0.83 0
        tap SliderTileA_6 SliderTileA_0
        drag SliderHandleA -0.83 0
        tap SliderTileA_4 SliderTileA_0
        drag SliderHandleA 1.66 0
        tap SliderTileA_5
    )");
    level.play("tap SliderTileA_0 now\n back\n wait 2\n expect view camIslandA");
    // Solved or not, the board's base stays at 0 until the player looks at the board again.
    EXPECT_EQ(level["BaseA1"]->current, 0);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 1);

    level.play("tap PuzzleA1Zoom");
    EXPECT_EQ(level["BaseA1"]->current, 1);
    level.play("tap PuzzleA2Zoom\n expect view camPuzzleA2");
}

TEST(Level128, AWalkOutlastsLeavingAndARestore) {
    PlayedLevel level(128);
    level.playUntil("SolveLeftPuzzle1");
    level.play("back\n tap IslandAZoom PuzzleA1Zoom\n drag SliderHandleA 0.83 0\n tap SliderTileA_5");
    // Has to be read before the tap, while the place is still the one that the tile will walk to.
    const Vector3 goal = level["SliderTileA_0"]->gameObject->position();
    level.play("tap SliderTileA_0 now\n back now");
    // The tile must still be more than 1 away, or the restore would not catch it walking.
    ASSERT_GT(distance(level["SliderTileA_5"]->gameObject->position(), goal), 1);
    level.resume();
    level.play("wait 2\n expect view camIslandA");

    const GameObject& tile = *level["SliderTileA_5"]->gameObject;
    EXPECT_LT(distance(tile.position(), goal), 0.01f);
    // Arriving is not enough: the tile must hang on the handle again, so that it moves along with
    // it.
    EXPECT_EQ(tile.parent(), level["SliderHandleA"]->gameObject);
}

TEST(Level128, ValuesOutOfRangeMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        int offset, value;
    } faults[] = {
        {"the picked tile", 0, 214},         {"the count of cells", 40, 6},    {"a wave tile's cell", 464, 5},
        {"the selected tile", 608, 214},     {"a slider tile's slot", 616, 9}, {"a path's length", 748, -1},
        {"a path without a walker", 756, 1}, {"the camera lock", 760, 9},
    };
    PlayedLevel level(128);
    EXPECT_FALSE(level.refusesSaveWith(760, 1));
    for (const auto& fault : faults) EXPECT_TRUE(level.refusesSaveWith(fault.offset, fault.value)) << fault.what;
}

}  // namespace
}  // namespace vellaro
