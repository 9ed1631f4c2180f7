#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level44, ARestoredPortalWithItsKeyInShowsItsEffect) {
    PlayedLevel level(44);
    EXPECT_FALSE(portalEffectShows());
    level.playThrough("UseKey");
    ASSERT_TRUE(portalEffectShows());
    level.resume();
    EXPECT_TRUE(level["portalKeyPlaced"]->visible);
    EXPECT_TRUE(portalEffectShows());
}

// The block: the three chains of drums (at 0, 62 and 150), then the three grids (from 264). A chain is its first drum,
// its markers, drums, senses and home flags, each with its length, then the lock. A grid is its rows of marks and of
// places, each row with its length, its reset button, and its four sides of buttons.
TEST(Level44, RecordsOfAnotherShapeOrWithImpossibleCountsMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        int offset, value;
        bool refused = true;
    } cases[] = {
        {"the first chain's markers as they are", 4, 4, false},
        {"one marker fewer", 4, 3},
        {"one home flag fewer", 48, 1},
        {"one home flag more", 48, 3},
        {"the second chain's lock off the chain", 142, 5},
        {"a lock without its place", 142, 2147483647},
        {"a grid of five rows", 264, 5},
        {"a first row of three", 268, 3},
        {"the first button with none of its charges pushed", 604, 0, false},
        {"a button with a charge more than it has", 604, 4},
        {"a button whose pushed charge is not in the grid", 604, 1},
    };
    for (const auto& each : cases) {
        PlayedLevel level(44);
        EXPECT_EQ(level.refusesSaveWith(each.offset, each.value), each.refused) << each.what;
    }
}

}  // namespace
}  // namespace vellaro
