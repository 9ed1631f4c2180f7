/*
 * Checks when the chain of breaking pots in level 133 opens the way to the gold pot. Time is run
 * by hand after the first tap, so the zoom can be seen closed at 5.7 seconds and open at 6.1.
 */
#include "engine/level_base.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level133, OnlyTheEndOfTheChainOpensTheWayToTheGoldPot) {
    PlayedLevel level(133);
    level.play("tap PottyZoom PottyBreak InsideZoom");
    // Each of these taps must throw while the chain has not begun, and leave the level playable.
    for (const char* early : {"tap Pot001", "tap GoldZoom", "tap Pot120"})
        EXPECT_THROW(level.play(early), std::runtime_error) << early;

    level.play("tap Pot000 now");
    level.stage.run(5.7f);
    EXPECT_TRUE(LevelBase::wasStamped(level["PotShard380"]));
    EXPECT_FALSE(level["GoldZoom"]->usable);
    level.stage.run(0.4f);
    EXPECT_TRUE(level["GoldZoom"]->usable);
    EXPECT_TRUE(LevelBase::wasStamped(level["PotShard406"])) << "the last of the chain";
    EXPECT_FALSE(LevelBase::wasStamped(level["PotShard407"])) << "the first of the gold pot";
}

}  // namespace
}  // namespace vellaro
