/*
 * Checks how level 113 couples its moving parts: amphorae that wait for one another, a handle
 * limited by a key, and pieces that must be broken in order. Scripts bring the level to the right
 * quest, and some tests then set an element's values directly to reach a state that taps would
 * rarely hit.
 */
#include "engine/level_base.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

TEST(Level113, TheGearedAmphoraWaitsUntilTheOthersRest) {
    PlayedLevel level(113);
    level.playUntil("SolveMiddleRightPuzzle-GetPortalKey");
    level.play("back\n tap zoomTemple2amphoraR\n tap amphoraR1 now");
    // Held short of its target, however long the next tap takes.
    level["amphoraR1"]->current = -5;
    level.play("tap amphoraR2 now\n wait 6");
    EXPECT_EQ(level["amphoraR2"]->current, 0.5f);

    // Counts and angles still agree: showing the right signs opens the stand.
    level.play("tap amphoraR2*2 amphoraR0*3 amphoraR1");
    EXPECT_TRUE(level["portalKeyPickUp"]->usable);
}

TEST(Level113, ATurnThatLandsExactlyOnItsTargetIsCommitted) {
    PlayedLevel level(113);
    const ElementRef amphora = level["amphoraL1"];
    // No movement is left here, yet the landing must still be processed: the full turn 1 wraps to
    // 0 in both current and commited.
    amphora->current = amphora->target = 1;
    level.play("wait 0.1");
    EXPECT_EQ(amphora->current, 0);
    EXPECT_EQ(amphora->commited, 0);
}

TEST(Level113, TheHandleGoesOnlyAsFarAsTheKeysAllow) {
    PlayedLevel level(113);
    level.playUntil("PlaceKey1");
    level.play("back to camMain\n tap zoomPanel\n use Key1 keyTarget00\n drag handle00 0 2.5");
    EXPECT_EQ(level["templeMove"]->current, 1);
    // The tap frees the key for the other place. The drag is the same 2.5 as before, so the drop
    // from 1 to 0.5 comes from where the key sits.
    level.play("tap keyTarget00\n use Key1 keyTarget02\n drag handle00 0 2.5");
    EXPECT_EQ(level["templeMove"]->current, 0.5f);
}

TEST(Level113, AWrongAmphoraMendsThemAllAndRestartsTheOrder) {
    PlayedLevel level(113);
    level.playUntil("SolveBottomPuzzle");
    level.play("drag handle00 0 1.2\n tap zoomTemple3Door\n drag temple3DoorHandle 0 -2.5\n tap zoomTemple3");
    // Number 03 comes too early, since the run below goes from 01 to 06. The piece already broken
    // must return to 0.
    level.play("tap amphoraBreak01_0 amphoraBreak03_0");
    EXPECT_EQ(level["amphoraBreak01_1"]->current, 0);
    level.play("tap amphoraBreak01_0 amphoraBreak02_0 amphoraBreak03_0 amphoraBreak04_0 amphoraBreak05_0");
    // Five right taps are not enough; only the sixth closes the quest.
    EXPECT_TRUE(LevelBase::isQuestOpen("SolveBottomPuzzle"));
    level.play("tap amphoraBreak06_0");
    EXPECT_FALSE(LevelBase::isQuestOpen("SolveBottomPuzzle"));
}

TEST(Level113, RefusesASaveWithValuesOutOfRange) {
    struct Case {
        int offset, highest;
    };
    // A section, a left and a right amphora, the broken ones, a key place, the reset's phase.
    for (const Case& each : {Case{4, 7}, Case{20, 3}, Case{44, 3}, Case{48, 6}, Case{72, 2}, Case{76, 4}}) {
        // Tries both sides of each range: for offset 4 with highest 7, -1 and 8 are refused and 7
        // loads.
        for (const int value : {-1, each.highest, each.highest + 1}) {
            PlayedLevel level(113);
            EXPECT_EQ(level.refusesSaveWith(each.offset, value), value != each.highest) << each.offset << ": " << value;
        }
    }
}

}  // namespace
}  // namespace vellaro
