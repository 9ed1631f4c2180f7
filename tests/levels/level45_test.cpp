#include "engine/camera_stack.h"
#include "engine/inventory.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The level's items, as the script numbers them.
enum { Stick, Pick1, Pick2, Weight1, Weight1n2, Weight3, Key, PortalKey };

int carried(int item) {
    int count = 0;
    for (const auto& slot : CameraControls::inventory) count += slot && slot->itemId == item;
    return count;
}

bool selected(int item) {
    const int slot = CameraControls::selectedItemIndex;
    return slot >= 0 && CameraControls::inventory[slot] && CameraControls::inventory[slot]->itemId == item;
}

// At the frame of the second puzzle, with both small weights and the large one.
struct Level45SecondFrame : testing::Test {
    Level45SecondFrame() {
        level.playUntil("SolvePuzzle2");
        level.play("tap fork2Zoom item_w1n2 p2Zoom");
    }
    PlayedLevel level{45};
};

TEST_F(Level45SecondFrame, AWeightPullsItsArmDownByItsPipsAndAStackFillsFromTheBottom) {
    EXPECT_FALSE(level["p2Slot32"]->usable);
    level.play("use Weight3 p2Slot31");
    EXPECT_FLOAT_EQ(level["p2Stick3"]->current, 3.0f / 6);
    EXPECT_TRUE(level["p2s31w3"]->visible);
    EXPECT_TRUE(level["p2Slot32"]->usable);

    level.play("use Weight1 p2Slot32");
    EXPECT_FLOAT_EQ(level["p2Stick3"]->current, 4.0f / 6);
    EXPECT_FALSE(level["p2Slot31"]->usable);
    EXPECT_TRUE(level["p2s32w1"]->visible);
}

// A full peg gives its weight back, whatever is selected, and places nothing.
TEST_F(Level45SecondFrame, AFullPegTappedWithAWeightInUseGivesItsWeightBack) {
    level.play("use Weight3 p2Slot31\n select Weight1\n tap p2Slot31");
    EXPECT_FALSE(level["p2s31w3"]->visible);
    EXPECT_FALSE(level["p2s31w1"]->visible);
    EXPECT_EQ(carried(Weight3), 1);
    EXPECT_TRUE(selected(Weight1));
    EXPECT_FLOAT_EQ(level["p2Stick3"]->current, 0);
}

// No play can fill the six slots; the weight must then stay where it is, and come back once there is room.
TEST_F(Level45SecondFrame, WithNoRoomInTheInventoryAWeightStaysOnItsPeg) {
    level.play("use Weight1 p2Slot11");
    while (CameraControls::takeItem(level["item_key"], Key, false, false)) {
    }
    level.tapDirectly("p2Slot11");
    EXPECT_TRUE(level["p2s11w1"]->visible);
    EXPECT_TRUE(level["p2Slot12"]->usable);

    CameraControls::selectedItemIndex = 5;
    CameraControls::removeUsedItem();
    level.tapDirectly("p2Slot11");
    EXPECT_FALSE(level["p2s11w1"]->visible);
    EXPECT_EQ(carried(Weight1), 1);
}

TEST_F(Level45SecondFrame, TheSolvedFrameGivesBackEveryWeightAndKeepsItsArmsWhereTheyStand) {
    level.play("use Weight1 p2Slot11\n use Weight3 p2Slot31\n drag p2Pull2 0 2/3");
    EXPECT_FALSE(isQuestOpen("SolvePuzzle2"));
    EXPECT_EQ(carried(Weight1) + carried(Weight3), 2);
    EXPECT_FALSE(level["p2s11w1"]->visible || level["p2s31w3"]->visible);
    EXPECT_FLOAT_EQ(level["p2Stick1"]->current, 0.5f);
    EXPECT_FLOAT_EQ(level["p2Stick3"]->current, 0.5f);
    // Solved, it no longer follows its handle.
    level.play("drag p2Pull2 0 -1");
    EXPECT_FLOAT_EQ(level["p2Stick2"]->current, 0.5f);
}

// The first pick taken, back before the second frame.
struct Level45Picks : testing::Test {
    Level45Picks() { level.playUntil("UsePicks"); }
    PlayedLevel level{45};
};

// Both picks in the first crack would leave the second without one, and the way down would never open. The first pick's
// way down covers the crack, so the press goes to the script straight.
TEST_F(Level45Picks, TheFirstCrackTakesOnePickOnly) {
    level.play("tap p2Zoom p2RewardPickup\n back\n tap wallDescentZoom\n use Pick1 pick1Spot\n select Pick2");
    level.tapDirectly("pick1Spot");
    EXPECT_EQ(carried(Pick2), 1);
    EXPECT_FALSE(level["pick2Placed"]->visible);
    level.play("tap pick1SpotZoom\n use Pick2 pick2Spot");
    EXPECT_FALSE(isQuestOpen("UsePicks"));
}

// Which pick the board still holds shows on it, and a restore keeps that.
TEST_F(Level45Picks, AfterARestoreTheBoardGivesTheSecondPick) {
    ASSERT_EQ(carried(Pick1), 1);
    level.resume();
    level.play("tap p2Zoom p2RewardPickup");
    EXPECT_EQ(carried(Pick1), 1);
    EXPECT_EQ(carried(Pick2), 1);
    EXPECT_FALSE(level["p2RewardPickup"]->usable);
}

// Once the first frame is solved its arms rest at six heights; the inner two at the top and the outer two at the bottom
// raise the hook.
TEST(Level45, OnlyTheInnerArmsHighAndTheOuterLowRaiseTheHook) {
    PlayedLevel level(45);
    level.playThrough("SolvePuzzle1");
    level.play("drag p1Pull1 0 0.8\n drag p1Pull2 0 -1.2\n drag p1Pull3 0 -1.2\n drag p1Pull4 0 0.4");
    EXPECT_FLOAT_EQ(level["p1Stick4"]->current, 0.2f);
    EXPECT_FALSE(wasStamped(level["hookSecret"]));
    level.tapDirectly("secretSlot");
    level.play("drag p1Pull4 0 0.4");
    EXPECT_TRUE(wasStamped(level["hookSecret"]));
}

TEST(Level45, TheThirdWeightOnTheHookOpensTheNoteForGood) {
    PlayedLevel level(45);
    level.playThrough("SolvePuzzle2");
    level.play("tap p2RewardPickup\n back\n back to camFork1\n tap p1Zoom");
    level.play("drag p1Pull1 0 0.8\n drag p1Pull2 0 -1.2\n drag p1Pull3 0 -1.2\n drag p1Pull4 0 0.8");
    level.play("use Weight3 secretSlot\n use Weight1 secretSlot\n tap secretSlot\n use Weight1n2 secretSlot");
    EXPECT_TRUE(level["secret2_1"]->visible);
    EXPECT_FALSE(level["secret3_1"]->visible || level["secret3_2"]->visible);
    EXPECT_FALSE(level["note3"]->usable);
    level.play("use Weight1 secretSlot\n tap secretSlot*3");
    EXPECT_EQ(carried(Weight1) + carried(Weight1n2) + carried(Weight3), 3);
    EXPECT_TRUE(level["note3"]->usable);
    EXPECT_FLOAT_EQ(level["noteHider"]->current, 1);
}

TEST(Level45, TheDiscStepsRoundItsElevenAnglesAndWrapsBothWays) {
    PlayedLevel level(45);
    level.playUntil("GetDoorKey");
    level.play("tap pick2SpotZoom p2aZoom\n tap p2aB2*6");
    EXPECT_NEAR(level["p2aR"]->current, 0.9f, 1e-5f);
    level.play("tap p2aB1*2");
    EXPECT_NEAR(level["p2aR"]->current, 0.1f, 1e-5f);
}

// Before the key door has opened, nothing reaches the third frame, even a press made through the door.
TEST(Level45, TheThirdFrameIsOutOfPlayUntilTheKeyDoorOpens) {
    PlayedLevel level(45);
    level.playUntil("SolvePuzzle3");
    level.play("back\n tap p3Zoom\n select Weight1");
    level.tapDirectly("p3Slot21");
    EXPECT_FALSE(level["p3s21w1"]->visible);
    EXPECT_EQ(carried(Weight1), 1);
    level.play("use Key keyBase\n use Weight1 p3Slot21");
    EXPECT_TRUE(level["p3s21w1"]->visible);
}

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level45, ARestoredPortalWithItsKeyInShowsItsEffect) {
    PlayedLevel level(45);
    level.playThrough("UseKey");
    ASSERT_TRUE(portalEffectShows());
    level.resume();
    EXPECT_TRUE(portalEffectShows());
}

// The block: the four frames' records (224, 180, 192 and 240 bytes), the count of the weights on the hook (836), their
// items, and the disc's angle. In the second frame's record the placed weights' two lengths stand at 356, and the
// items, arm by arm, from 364.
TEST(Level45, CountsItemsAndAnglesThatPlayCannotMakeMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        int offset, value;
        bool refused = true;
    } cases[] = {
        {"the last angle of the disc", 840, 10, false},
        {"an angle past the last", 840, 11},
        {"an angle before the first", 840, -1},
        {"four weights on the hook", 836, 4},
        {"a weight on a peg of the second frame", 364, Weight1, false},
        {"the stick on a peg", 364, Stick},
        {"a weight over an empty peg", 368, Weight1},
        {"a weight on the pulled arm", 372, Weight1},
        {"placed weights of another shape", 356, 4},
    };
    for (const auto& each : cases) {
        PlayedLevel level(45);
        EXPECT_EQ(level.refusesSaveWith(each.offset, each.value), each.refused) << each.what;
    }
}

// With the first small weight on the hook: its item stands at 840, and the second frame's first peg at 364.
TEST(Level45, AWeightThatTheSaveHasInTwoPlacesOrThatIsNoWeightMakesItUnreadable) {
    const struct {
        const char* what;
        int offset, value;
        bool refused = true;
    } cases[] = {
        {"the large weight on the hook instead", 840, Weight3, false},
        {"the door key on the hook", 840, Key},
        {"the weight on the hook on a peg too", 364, Weight1},
    };
    for (const auto& each : cases) {
        PlayedLevel level(45);
        level.playThrough("SolvePuzzle1");
        level.play("drag p1Pull1 0 0.8\n drag p1Pull2 0 -1.2\n drag p1Pull3 0 -1.2\n drag p1Pull4 0 0.8");
        level.play("use Weight1 secretSlot");
        ASSERT_TRUE(level["secret1_1"]->visible);
        EXPECT_EQ(level.refusesSaveWith(each.offset, each.value), each.refused) << each.what;
    }
}

// The hung weights are read before the inventory, so a save may hang all three on the hook and still carry one of
// them; the full hook then takes no fourth.
TEST(Level45, AFullHookFromASaveTakesNoWeightThatTheInventoryAlsoHolds) {
    PlayedLevel level(45);
    level.playThrough("SolvePuzzle2");
    level.play("tap p2RewardPickup\n back\n back to camFork1\n tap p1Zoom");
    level.play("drag p1Pull1 0 0.8\n drag p1Pull2 0 -1.2\n drag p1Pull3 0 -1.2\n drag p1Pull4 0 0.8");
    level.play("use Weight1 secretSlot\n use Weight1n2 secretSlot\n use Weight3 secretSlot");
    level.resume();
    ASSERT_TRUE(CameraControls::takeItem(Weight1, false, false));
    level.play("use Weight1 secretSlot");
    EXPECT_EQ(carried(Weight1), 1);
    level.play("select none\n tap secretSlot*4");
    EXPECT_EQ(carried(Weight1), 2);
    EXPECT_EQ(carried(Weight1n2) + carried(Weight3), 2);
    EXPECT_FALSE(level["secret1_1"]->visible || level["secret1_2"]->visible);
}

}  // namespace
}  // namespace vellaro
