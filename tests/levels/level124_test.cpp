/*
 * Checks level 124 by patching values in its saved block and by playing moves in orders that stray
 * from the solution. Steps marked "now" do not wait for motion to settle, so a restore or the next
 * tap can fall in the middle of a move. Two tests end on a play script without an expectation: a
 * step that cannot be carried out throws and fails them.
 */
#include "engine/camera_stack.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level124, ValuesOutOfRangeMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        int offset, value;
        // Rows expect a refusal unless they say otherwise. The two marked false show the accepted
        // value beside a refused one: 4 passes at offset 4, 5 does not.
        bool refused = true;
    } cases[] = {
        {"a whole branch", 4, 4, false},
        {"more than a branch", 4, 5},
        {"a reset phase", 60, -3},
        {"a viewpoint in hand", 92, 0},
        {"a rod", 120, 3},
        {"a slot", 124, -1},
        {"a move without a disc", 128, 1},
        {"a disc that the table lacks", 141, 2},
        {"a disc twice", 141, 1},
        {"the slot that belongs there", 253, 78, false},
        {"another slot", 253, 77},
        {"the count of hops", 366, -1},
        {"the camera lock", 370, 0},
    };
    for (const auto& each : cases)
        EXPECT_EQ(PlayedLevel(124).refusesSaveWith(each.offset, each.value), each.refused) << each.what;
}

TEST(Level124, AWrongTileUndoesTheBoard) {
    PlayedLevel level(124);
    level.play("tap zoomA1 A1rotate1 A1rotate2\n wait 2");
    EXPECT_EQ(level["A1rotate1"]->current, 0);
    EXPECT_FALSE(level["A1rotate0"]->usable);
    // The undone board has to take the whole order 1, 4, 7, 8 from its beginning, or the tap on
    // the key fails.
    level.play("tap A1rotate1 A1rotate4 A1rotate7 A1rotate8 keyPickup00");
}

TEST(Level124, ADiscInTheAirLandsAfterARestore) {
    PlayedLevel level(124);
    level.play("tap zoomB1 B1target0\n tap B1target1 now");
    level.resume();
    level.play("wait 1");
    EXPECT_LT((level["B1disc1"]->gameObject->position() - level["B1slotR0"]->gameObject->position()).length(), 0.01f);
}

TEST(Level124, WhoRidesDownWithoutTheSecondKeyCanGoBackForIt) {
    PlayedLevel level(124);
    level.playThrough("PlaceHandle");
    level.play("drag handlePlaced 0 -2\n tap zoomStairs00\n back\n drag handlePlaced 0 2");
    level.play("back\n tap zoomA4\n back to camPlateau01");
}

TEST(Level124, WhoSendsTheLiftUpEmptyAndRunsOnCanStillGoBackForTheSecondKey) {
    PlayedLevel level(124);
    level.playThrough("PlaceHandle");
    level.play("drag handlePlaced 0 -2\n drag handlePlaced 0 2 now");
    for (const std::string zoom : {"zoomStairs00", "zoomPlateau00", "zoomCross00", "zoomB2"})
        level.play("tap " + zoom + " now\n wait 1.2 now");
    // The lift must already have left 0 while the player ran on, or the rest would not test a lift
    // under way.
    ASSERT_GT(level["tunnelLift"]->current, 0.05f);
    level.play("wait 10\n expect view camB2\n back to camHouse\n tap zoomA4\n back to camPlateau01");
    // A lock index equal to the stack's size leaves no viewpoint that Back could return to.
    EXPECT_EQ(CameraControls::cameraStackLockIndex, CameraControls::cameraStack.size());
}

}  // namespace
}  // namespace vellaro
