#include "levels/common/turn_rest.h"
#include "levels/episode2/level23/script.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

// A head saved in the middle of its turn comes back between two quarters, with no aim; a tap then turns it on.
TEST(TurnRest, ATurnerRestoredBetweenRestsGoesOnToTheNextOne) {
    using namespace LevelBase23;
    PlayedLevel level(23);
    level.playUntil("SnakePuzzle1");
    level.play("back\n tap doorFirst2Zoom");
    level.play("tap Snake1Head1 now");
    level.stage.run(0.02f);
    ASSERT_GT(Snake1Head1->current, 0.01f);
    ASSERT_LT(Snake1Head1->current, 0.24f);
    level.resume();
    level.play("tap Snake1Head1");
    EXPECT_EQ(Snake1Head1->current, 0.25f);
    EXPECT_EQ(Snake1Head1->commited, 0.25f);
}

TEST(TurnRest, TheNextRestLiesBeyondTheValueInItsDirection) {
    PlayedLevel level(23);
    const ElementRef turner = level["Snake1Head1"];
    const Hotspots quarters = LevelBase::regularHotspots(4);
    const struct {
        float value;
        int direction;
        float rest;
    } cases[] = {{0.1f, 1, 0.25f}, {0.6f, 1, 0.75f}, {0.9f, 1, 1}, {0.6f, -1, 0.5f}, {0.1f, -1, 0}, {0, -1, 0}};
    for (const auto& each : cases) {
        turner->current = each.value;
        EXPECT_EQ(nextRestOnward(turner, quarters, each.direction).position, each.rest) << each.value;
    }
}

}  // namespace
}  // namespace vellaro
