#include "engine/inventory.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level122, WaterThatRunsOutDrainsBackForAnotherTry) {
    PlayedLevel level(122);
    level.playUntil("SolvePuzzleA1-GetSword");
    level.play("tap zoomA1 A1button\n wait 12");
    EXPECT_FALSE(level["sword"]->usable);
    EXPECT_EQ(level["A1water0"]->current, 0);
    EXPECT_EQ(level["A1button"]->current, 0);
    level.play("tap A1plug0 A1plug1 A1button sword");
}

TEST(Level122, TheThirdNetworkTakesItsMirroredSolutionButNoMixtureOfTheTwo) {
    PlayedLevel level(122);
    level.playUntil("SolvePuzzleA3-GetLeaf1");
    level.play("tap zoomA3 A3plug0 A3plug4 A3plug1 A3plug6 A3plug2 A3plug8 A3button\n wait 20");
    EXPECT_FALSE(level["keyLeafPickup0"]->usable);
    level.play("tap A3plug1 A3plug5 A3button keyLeafPickup0");
}

// The second network's two runs look alike, but its outlet gate hangs on the left basin's chain: the left run, with the
// right one stoppered, never opens it, while the right run does with a stopper in the ring on the chain.
TEST(Level122, TheSecondNetworksGateOpensOnlyForTheRunOnItsChain) {
    PlayedLevel level(122);
    level.playUntil("SolvePuzzleA2-GetKey1");
    level.play("tap zoomA2 A2plug0 A2plug2 A2plug1 A2plug3 A2button\n wait 20");
    EXPECT_FALSE(level["keyPickup01"]->usable);
    EXPECT_EQ(level["A2water09"]->current, 0);
    level.play("tap A2plug0 A2plug4 A2plug1 A2plug5 A2button keyPickup01");
}

TEST(Level122, WithFullHandsTheBucketStaysOnItsHook) {
    PlayedLevel level(122);
    level.playUntil("UseBucketB");
    while (CameraControls::takeItem(0)) continue;
    level.play("turn wellGardenHandle -0.95 about wellGardenAxle\n tap bucket2Target");
    EXPECT_TRUE(level["bucket2Placed"]->visible);
}

TEST(Level122, ValuesOutOfRangeMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        int offset, value;
    } faults[] = {{"a tile's kind", 44, 1},      {"a tile's slot", 64, 4},       {"a tile's turn", 84, 90},
                  {"a plug's slot", 316, 1},     {"a channel's length", 328, 0}, {"a water list's count", 372, -1},
                  {"the hatch's count", 706, -1}};
    PlayedLevel level(122);
    EXPECT_FALSE(level.refusesSaveWith(706, 9));
    for (const auto& fault : faults) EXPECT_TRUE(level.refusesSaveWith(fault.offset, fault.value)) << fault.what;
}

}  // namespace
}  // namespace vellaro
