/*
 * Plays level 49 with scripted finger steps and checks the elements' values, poses and stamps, and
 * the open quests, between one step and the next. Each test builds a level of its own, mostly
 * moves on to a named quest with playUntil, and then plays the moves under test. Presses that no
 * viewpoint allows go through tapDirectly, and the stage is settled before a pose or value that
 * may still be moving is read. The last two tests turn to the save block, whose byte offsets hold
 * only while the records before them keep their sizes.
 */
#include <bit>
#include <limits>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "engine/level_table.h"
#include "platform/core/stream.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

const char* const toTheLeftLid = "tap startTopZoom\n look 1.25 0\n tap centerLeftZoom";

TEST(Level49, ALidLeverLetGoOfShortOfThreeQuartersStaysThereAndTheNextDragGoesOnFromThere) {
    PlayedLevel level(49);
    level.playUntil("LeftTempleDoor");
    level.play(toTheLeftLid);
    // The two drags add up: 0.7 is short of 0.75, and the next 0.1 takes the lever to about 0.8.
    // Were the lever to fall back when let go of, that second drag would reach only 0.1 and the
    // lid would stay on.
    level.play("drag lid2LeverZoom 0 -0.7");
    EXPECT_NEAR(level["lid2Lever"]->current, 0.7f, 0.02f);
    EXPECT_FALSE(wasStamped(level["lidPuzzle2"]));
    EXPECT_FALSE(level["buttonsLeftZoom"]->visible);

    level.play("drag lid2LeverZoom 0 -0.1");
    EXPECT_TRUE(wasStamped(level["lidPuzzle2"]));
    EXPECT_TRUE(level["buttonsLeftZoom"]->visible);
    // No tap led to the keypad, so this also checks that the view moves there by itself.
    level.play("expect view camButtonsLeftZoom\n tap p2b1");
    EXPECT_TRUE(wasStamped(level["p2b1"])) << "the keypad takes taps once its lid is off";
}

TEST(Level49, TheFirstKeypadOpensToItsPatternOrToTheOppositeOne) {
    PlayedLevel level(49);
    level.playUntil("OpenFirstDoor");
    level.play("tap p0b1 p0b2 p0b3");
    EXPECT_FALSE(wasStamped(level["doorStart"]));
    // These taps come on top of the three above, on the same keypad. Over both runs buttons 2, 4,
    // 5, 8 and 9 are tapped once, 1 and 3 twice, 6 and 7 not at all, so neither line can be
    // changed alone.
    level.play("tap p0b1 p0b3 p0b4 p0b5 p0b8 p0b9");
    EXPECT_TRUE(wasStamped(level["doorStart"]));
    EXPECT_FALSE(isQuestOpen("OpenFirstDoor"));
}

// Taps that no viewpoint lets a finger make so early.
TEST(Level49, AtTheStartOnlyTheFirstKeypadTheTwoOfTheLeftTempleAndTheThirdBoardTakeTaps) {
    PlayedLevel level(49);
    for (const char* waiting : {"p1b1", "p2b1", "moverRP1_1", "rotatorRP1_1", "moverRP2_1", "rotatorRP2_1"}) {
        // One loop serves three kinds of element, and each would betray a tap differently: a
        // button by its stamp, a tile by its position, a rotator by its value. Hence all three are
        // compared, exactly, and after settling.
        const Vector3 before = level[waiting]->gameObject->position();
        const float value = level[waiting]->current;
        level.tapDirectly(waiting);
        level.stage.settle();
        EXPECT_FALSE(wasStamped(level[waiting])) << waiting;
        EXPECT_EQ(level[waiting]->gameObject->position(), before) << waiting;
        EXPECT_EQ(level[waiting]->current, value) << waiting;
    }
    for (const char* ready : {"p0b1", "pTLb1", "columnb1"}) {
        level.tapDirectly(ready);
        EXPECT_TRUE(wasStamped(level[ready])) << ready;
    }
    level.tapDirectly("rotatorRP3_1");
    level.stage.settle();
    EXPECT_FLOAT_EQ(level["rotatorRP3_1"]->current, 0.5f);
}

// A rotator's faces are what the player matches tiles against, so its pose must follow its rest: the first board's
// second rotator starts at its other rest, half a turn from the first, and a tap turns one of the third board round.
TEST(Level49, ARotatorStandsHalfATurnRoundAtItsOtherRestAndATapTurnsIt) {
    PlayedLevel level(49);
    // Measures the angle in degrees between two rotators of one board, so the test needs no fixed
    // pose from the scene.
    const auto turned = [&](const char* a, const char* b) {
        return angleBetween(level[a]->gameObject->rotation(), level[b]->gameObject->rotation());
    };
    EXPECT_NEAR(turned("rotatorRP1_1", "rotatorRP1_2"), 180, 1);
    EXPECT_NEAR(turned("rotatorRP2_4", "rotatorRP2_2"), 180, 1);

    const Quaternion before = level["rotatorRP3_1"]->gameObject->rotation();
    level.tapDirectly("rotatorRP3_1");
    level.stage.settle();
    EXPECT_NEAR(angleBetween(before, level["rotatorRP3_1"]->gameObject->rotation()), 180, 1);
}

TEST(Level49, TheFirstBoardsCoverFollowsItsLeverAtHalfAndTheBoardWaitsForTheLeverToBeLetGoOfPastThreeQuarters) {
    PlayedLevel level(49);
    level.playUntil("SolvePuzzle1");
    // On this lever a drag of 1 moves the value by 0.6, and the cover stands at half of that, 0.3.
    // The further drag of 0.5 below adds 0.3, which makes 0.9 and passes three quarters.
    level.play("tap templeRightUpZoom tRightInsideLZoom\n drag leverPuzzleLeft 0 -1");
    EXPECT_NEAR(level["leverPuzzleLeft"]->current, 0.6f, 0.02f);
    EXPECT_NEAR(level["leftPuzzleHider"]->current, 0.3f, 0.01f);
    level.tapDirectly("moverRP1_2");
    level.stage.settle();
    // Tile 2 begins in cell 1, so the numbers of tiles and cells differ. Tapping tile 2 and then
    // tile 1 exchanges them, which puts tile 2 in cell 2.
    EXPECT_EQ(level["moverRP1_2"]->gameObject->position(), level["empRP1_1"]->gameObject->position());

    level.play("drag leverPuzzleLeft 0 -0.5\n tap moverRP1_2 moverRP1_1");
    EXPECT_EQ(level["moverRP1_2"]->gameObject->position(), level["empRP1_2"]->gameObject->position());
    EXPECT_FALSE(level["leverPuzzleLeft"]->usable);
}

TEST(Level49, ATileLiftedWhenTheGameStoppedIsStillTheFirstOfItsPairAfterTheRestore) {
    PlayedLevel level(49);
    level.playUntil("SolvePuzzle1");
    level.play("tap templeRightUpZoom tRightInsideLZoom\n drag leverPuzzleLeft 0 -2\n tap moverRP1_2");
    level.resume();
    // Had the restore forgotten the lifted tile, this tap would merely begin a new pair and
    // neither tile would change cells.
    level.play("tap moverRP1_1");
    EXPECT_EQ(level["moverRP1_2"]->gameObject->position(), level["empRP1_2"]->gameObject->position());
    EXPECT_EQ(level["moverRP1_1"]->gameObject->position(), level["empRP1_1"]->gameObject->position());
}

// The second keypad of the left temple is solved and the player goes back before its last button has settled: both
// quests close all the same, and the ceiling opens without showing itself.
TEST(Level49, BothKeypadsOfTheLeftTempleCloseTheirQuestsWhereverThePlayerIsWhenTheSecondIsDone) {
    PlayedLevel level(49);
    level.playUntil("KeypadRight");
    level.play("back to camLeftInside\n tap tLeftColumnRightZoom");
    // The steps marked "now" do not wait for the motion to end. Without them the button would
    // settle before the player turned back, and the case would not arise.
    level.play("tap columnb13 columnb14 columnb9 columnb10 columnb11 columnb12 columnb2\n tap columnb3 now\n back now");
    ASSERT_TRUE(LevelBase::isAnimating(level["columnb3"])) << "the last button is still on its way";
    level.stage.settle();
    EXPECT_TRUE(wasStamped(level["cellingLeft"]));
    EXPECT_TRUE(level["tLeftTopZoom"]->usable);
    EXPECT_FALSE(isQuestOpen("KeypadLeft"));
    EXPECT_FALSE(isQuestOpen("KeypadRight"));
    level.play("expect view camLeftInside\n tap tLeftTopZoom\n expect view camLeftTop");
}

bool portalEffectShows() {
    // Looked up afresh on each call, so that after a restore the answer comes from the scene as it
    // then stands. An inactive ancestor also counts as not showing.
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level49, ARestoredPortalWithItsKeyInShowsItsEffect) {
    PlayedLevel level(49);
    level.playUntil("UseKey");
    level.play("back to camSquare\n tap portalKeysZoom");
    EXPECT_FALSE(level["portalZoom"]->usable) << "the gate is out of reach until the column has sunk";
    level.play("use PortalDowner portalDownerPlace\n tap portalZoom\n use PortalKey portalKeyPlace");
    ASSERT_TRUE(portalEffectShows());
    level.resume();
    EXPECT_TRUE(portalEffectShows());
    // The effect alone would not prove that the restored gate works, so the tap must also end the
    // level.
    level.play("tap portalGate");
    EXPECT_GT(CameraControls::levelEndTimestamp, 0);
}

// The block: five keypads (71, 71, 106, 106 and 106 bytes), three boards (264, 366 and 836) and the hidden note's
// count. The first keypad's pressed buttons are counted at 53, the first board's first tile's column is at 494, and its
// first rotator's rest at 691.
TEST(Level49, AtRestTheBlockHoldsTheEightPuzzlesAndTheCount) {
    PlayedLevel level(49);
    BinaryWriter writer;
    CameraControls::levelDelegates[49 - 1].save(writer);
    // The keypads take 71 + 71 + 3 * 106 = 460 bytes and the boards 264 + 366 + 836 = 1466, so the
    // count starts at 1926 and its four bytes end the block at 1930. The first board starts at
    // 460, which puts its tile's column 34 bytes into its record.
    EXPECT_EQ(writer.bytes().size(), 1930u);
}

TEST(Level49, ValuesThatPlayCannotMakeMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        // Floats are passed as their bit patterns, since the value is written as an int. Infinity
        // has a case of its own because a check for values below zero would let it through.
        int offset, value;
        bool refused = true;
    } cases[] = {
        {"a button of the first keypad that is another element", 9, 0},
        {"the first keypad's pressed buttons in four rows", 53, 4},
        {"the first tile in the cell it stands in", 494, 1, false},
        {"the first tile in the cell of another", 494, 0},
        {"the first tile beyond the board", 494, 3},
        {"the first rotator at its other rest", 691, 1, false},
        {"the first rotator at a third rest", 691, 2},
        {"a count of the hidden note", 1926, std::bit_cast<int>(2.5f), false},
        {"a count below nothing", 1926, std::bit_cast<int>(-1.0f)},
        {"an endless count", 1926, std::bit_cast<int>(std::numeric_limits<float>::infinity())},
    };
    for (const auto& each : cases) {
        // A new level for each case, so that one altered save cannot affect the next.
        PlayedLevel level(49);
        EXPECT_EQ(level.refusesSaveWith(each.offset, each.value), each.refused) << each.what;
    }
}

}  // namespace
}  // namespace vellaro
