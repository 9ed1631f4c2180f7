/*
 * Follows level 116's items and triangles through play and saving. What the player carries is read
 * from the camera's inventory, the leaf's record from PlayerSave, and a triangle's progress from
 * its position before and after a resume.
 */
#include "engine/inventory.h"
#include "engine/progress/player_save.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

bool carries(ElementRef thing) {
    for (const auto& slot : CameraControls::inventory) {
        // A slot can be empty, so it is tested before its sceneItem is read.
        if (slot && slot->sceneItem == thing) return true;
    }
    return false;
}

TEST(Level116, TheLeafIsOutOfReachUntilItIsDugUpAndIsThenRecorded) {
    PlayedLevel level(116);
    level.playThrough("PlaceBridgeKey");
    level.play("tap BeachZoom SSHeap");
    // Tapping the heap without the shovel must record nothing.
    EXPECT_EQ(PlayerSave::current.customEpisodeData[0], 0);

    level.play("use Shovel SSHeap\n tap SSSymbol_1\n wait 1");
    EXPECT_EQ(PlayerSave::current.customEpisodeData[0], 1);
    EXPECT_FALSE(carries(level["SSSymbol_1"]));
    EXPECT_FALSE(carries(level["SpadeInventory"]));
}

TEST(Level116, ASwapThatIsSavedHalfWayEndsInItsPlace) {
    PlayedLevel level(116);
    level.playUntil("SolveBridgePuzzleOne");
    // Read before the swap, because TriangleFlip1_3 leaves this place once the swap begins.
    const Vector3 goal = level["TriangleFlip1_3"]->gameObject->position();
    level.play("back 2\n tap PontoonZoom Triangle1Zoom TriangleFlip1_2\n tap TriangleFlip1_3 now\n wait 0.2 now");
    // Makes sure the save falls inside the swap; a finished one would pass the test without
    // resuming anything.
    ASSERT_NE(level["TriangleFlip1_2"]->gameObject->position(), goal);
    level.resume();
    level.play("wait 1");
    EXPECT_NEAR((level["TriangleFlip1_2"]->gameObject->position() - goal).length(), 0, 0.001f);
}

TEST(Level116, RefusesASaveWithValuesOutOfRange) {
    struct Case {
        const char* what;
        int offset, value;
        // Cases expect a refusal unless they say otherwise. Only the last does: offset 416 loads
        // with 2 and refuses 3.
        bool refused = true;
    };
    for (const Case& each : {Case{"a picked piece that is no triangle", 0, 8}, Case{"a swap without a piece", 4, 100},
                             Case{"a place off the board", 76, 8}, Case{"two triangles in one place", 112, 1},
                             Case{"a third key", 416, 3}, Case{"the second key", 416, 2, false}}) {
        PlayedLevel level(116);
        EXPECT_EQ(level.refusesSaveWith(each.offset, each.value), each.refused) << each.what;
    }
}

}  // namespace
}  // namespace vellaro
