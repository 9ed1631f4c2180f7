#include <bit>
#include <string>

#include "engine/camera_stack.h"
#include "engine/driver/camera_steps.h"
#include "engine/inventory.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "lab/eyes.h"
#include "platform/core/device.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::wasStamped;

// The level's items, as the script numbers them.
enum { Key1, Key2, Key3, KeyDoorBottom, PortalKey };

float distance(ElementRef a, ElementRef b) { return (a->gameObject->position() - b->gameObject->position()).length(); }

bool selected(int item) {
    const int slot = CameraControls::selectedItemIndex;
    return slot >= 0 && CameraControls::inventory[slot] && CameraControls::inventory[slot]->itemId == item;
}

bool carries(int item) {
    for (const auto& slot : CameraControls::inventory) {
        if (slot && slot->itemId == item) return true;
    }
    return false;
}

// Before the first board: tile 1 stands on place 5 and tile 4 on place 1.
struct Level54FirstBoard : testing::Test {
    Level54FirstBoard() {
        level.playUntil("SolveSwapper1AndGetKey2");
        level.play("tap rightDoorZoom");
    }
    PlayedLevel level{54};
};

TEST_F(Level54FirstBoard, ATileTappedTwiceStandsOutAndThenGoesBackToItsPlace) {
    level.play("tap swapper1 now\n wait 0.15 now");
    EXPECT_NEAR(distance(level["swapper1"], level["empS5"]), 2, 0.01f);
    level.play("tap swapper1");
    EXPECT_NEAR(distance(level["swapper1"], level["empS5"]), 0, 0.01f);
    EXPECT_FALSE(wasStamped(level["doorKeyBottom2"]));

    // The selection is over: the next two taps change places.
    level.play("tap swapper1 swapper4");
    EXPECT_NEAR(distance(level["swapper1"], level["empS1"]), 0, 0.01f);
    EXPECT_NEAR(distance(level["swapper4"], level["empS5"]), 0, 0.01f);
}

TEST_F(Level54FirstBoard, AThirdTileTappedDuringTheWaitIsIgnored) {
    level.play("tap swapper1 now\n tap swapper4 now\n tap swapper2 now");
    level.stage.settle();
    EXPECT_NEAR(distance(level["swapper1"], level["empS1"]), 0, 0.01f);
    EXPECT_NEAR(distance(level["swapper2"], level["empS6"]), 0, 0.01f);
}

// The second tile is on the other board, as a tile that stood out before the player went there would be.
TEST_F(Level54FirstBoard, APairFromTwoBoardsIsDroppedWithoutAnExchange) {
    level.play("tap swapper1 now");
    level.tapDirectly("swapper2_1");
    level.stage.settle();
    EXPECT_NEAR(distance(level["swapper1"], level["empS5"]), 0, 0.01f);
    EXPECT_NEAR(distance(level["swapper2_1"], level["empP2_5"]), 0, 0.01f);
}

TEST_F(Level54FirstBoard, ASwapThatWasDueWhenTheGameStoppedIsMadeAfterTheRestore) {
    level.play("tap swapper1 now\n tap swapper4 now");
    level.resume();
    EXPECT_NEAR(distance(level["swapper1"], level["empS1"]), 0, 0.01f);
    EXPECT_NEAR(distance(level["swapper4"], level["empS5"]), 0, 0.01f);
}

// Seven swaps order the board; the last one also frees the key, and the tiles stop taking taps.
TEST_F(Level54FirstBoard, TheSwapThatOrdersTheBoardOpensTheDoorOverTheKey) {
    level.play("tap swapper1 swapper4\n tap swapper2 swapper3\n tap swapper3 swapper8\n tap swapper4 swapper6");
    level.play("tap swapper5 swapper6\n tap swapper6 swapper8\n tap swapper8 swapper9 now");
    level.stage.runUntil([&] { return wasStamped(level["doorKeyBottom2"]); }, 1);
    EXPECT_TRUE(level["item_key2"]->usable);
    EXPECT_FALSE(level["swapper1"]->usable);
    EXPECT_FLOAT_EQ(level["doorKeyBottom2"]->delay, 1);
}

// With the first two keys in the squares, the staircase rests towards the upper right door.
struct Level54ThreeKeys : testing::Test {
    Level54ThreeKeys() {
        level.playThrough("GetKey3");
        level.play("back to camStairs");
    }
    ElementRef stairs() const { return level["rotatingStairs"]; }
    PlayedLevel level{54};
};

TEST_F(Level54ThreeKeys, TheTriangleOutweighsTheSquaresAndOneSquareSendsItNowhere) {
    ASSERT_FLOAT_EQ(stairs()->current, 1);
    level.play("use Key3 triPlace");
    EXPECT_FLOAT_EQ(stairs()->current, 0);
    level.play("tap squarePlace2 triPlace");
    EXPECT_FLOAT_EQ(stairs()->current, 0);
}

TEST_F(Level54ThreeKeys, AKeySlotTakesOnlyKeysAndGivesItsKeyBackWhateverIsSelected) {
    level.play("select PortalKey\n tap circlePlace1\n select none\n tap circlePlace1");
    EXPECT_FALSE(level["circledPlaced1"]->visible);

    level.play("select Key3\n tap squarePlace1");
    EXPECT_FALSE(level["squarePlaced1"]->visible);
    EXPECT_TRUE(carries(Key1));
    EXPECT_TRUE(selected(Key3));
    level.play("tap squarePlace1");
    EXPECT_TRUE(level["squarePlaced1"]->visible);
    EXPECT_FALSE(carries(Key3));
}

// From the middle towards the right: the second square filled sets it going, and emptying it again stops it.
const char* const turnFromTheMiddle =
    "tap squarePlace1 squarePlace2\n use Key1 circlePlace1\n use Key2 circlePlace2\n use Key3 circlePlace3\n"
    "tap circlePlace2 circlePlace3\n use Key2 squarePlace1\n use Key3 squarePlace2 now\n";

// Taken out of its square as soon as it has started, the staircase stops short of the gate: the gate stays shut, and
// the top of the staircase, between its rests, leads into neither house.
TEST_F(Level54ThreeKeys, StoppedShortOfTheGateTheStaircaseOpensNothing) {
    level.play(std::string(turnFromTheMiddle) + "tap squarePlace2");
    EXPECT_GT(stairs()->current, 0.5f);
    EXPECT_LT(stairs()->current, 0.6304201f);

    level.play("tap stairsUpZoom");
    level.tapDirectly("gateSecret");
    level.stage.settle();
    EXPECT_FALSE(wasStamped(level["gateSecret"]));
    EXPECT_FALSE(level["secretZoom"]->usable);
    EXPECT_TRUE(wasStamped(level["topRightDoor"]));
    EXPECT_FALSE(level["topInsideZoom"]->usable);
}

struct Level54OpenGate : Level54ThreeKeys {
    Level54OpenGate() {
        level.play(std::string(turnFromTheMiddle) + "wait 0.3 now\n tap squarePlace2\n tap stairsUpZoom gateSecret");
        level.play("back to camStairs");
    }
};

// Once open, the gate is in sight of the holder, so keys left in its slots can always be fetched back.
TEST_F(Level54OpenGate, TheSecretRoomCanBeReachedFromTheHolderWhereverTheStaircasePoints) {
    for (const char* keys :
         {"", "use Key3 triPlace", "tap triPlace squarePlace1\n use Key2 circlePlace2\n use Key3 circlePlace3",
          "tap circlePlace2 circlePlace3\n use Key2 squarePlace1\n use Key3 squarePlace2"}) {
        level.play(keys);
        level.play("tap secretZoom\n expect view camSecretClose\n back to camStairs");
    }
    EXPECT_FLOAT_EQ(stairs()->current, 1);
}

TEST_F(Level54OpenGate, AKeyInAMiddleSlotKeepsTheCupboardShutAndTakingTheKeysOutAgainLeavesItOpen) {
    level.play("tap circlePlace1\n tap secretZoom\n use Key1 secretPlace1\n use Key3 secretPlace2");
    level.play("tap secretPlace2\n use Key3 secretPlace3\n tap secretPlace3");
    EXPECT_FALSE(wasStamped(level["doorSecret"]));
    EXPECT_FALSE(level["note3"]->usable);

    level.play("use Key3 secretPlace4");
    EXPECT_TRUE(level["note3"]->usable);
    EXPECT_FLOAT_EQ(level["doorSecret"]->delay, 0.125f);
    level.play("tap secretPlace1 secretPlace4");
    EXPECT_TRUE(level["note3"]->usable);
    EXPECT_FLOAT_EQ(level["doorSecret"]->current, 1);
}

// Whether a tap anywhere on the screen, a few pixels apart, reaches the element.
bool reachableAnywhere(ElementRef element) {
    constexpr float step = 6;
    for (float y = step / 2; y < Screen::size().y; y += step) {
        for (float x = step / 2; x < Screen::size().x; x += step) {
            if (Lab::elementAt({x, y}) == element) return true;
        }
    }
    return false;
}

TEST(Level54, TheFirstKeyCannotBeTakenThroughTheIceUntilItIsBroken) {
    PlayedLevel level(54);
    level.play("tap middleZoom");
    EXPECT_FALSE(reachableAnywhere(level["item_key1"]));
    level.play("tap destroyIce*3");
    EXPECT_TRUE(reachableAnywhere(level["item_key1"]));
}

TEST(Level54, AHandleLetGoOfSnapsToTheNearestThirdAndOnlyBothDownOpenTheDoor) {
    PlayedLevel level(54);
    level.playUntil("GetKey3");
    level.play("back to camStairs\n look 1.25 0\n tap bottomLeftZoom");
    level.play("drag dLefth1 0 -0.7");
    EXPECT_FLOAT_EQ(level["dLefth1"]->current, 0.5f);
    level.play("drag dLefth1 0 -0.26");
    EXPECT_FLOAT_EQ(level["dLefth1"]->current, 1);
    EXPECT_FLOAT_EQ(level["doorLeftBottom"]->current, 0.5f);
    EXPECT_FALSE(level["leftDoorInZoom"]->usable);
    level.play("drag dLefth2 0 -1.2");
    EXPECT_TRUE(level["leftDoorInZoom"]->usable);
}

TEST(Level54, TheLeverLetGoOfShortOfHalfWayStaysThereAndPastItOpensTheShutters) {
    PlayedLevel level(54);
    level.playUntil("GetKey3");
    level.play("back to camStairs\n look 1.25 0\n tap bottomLeftZoom\n drag dLefth1 0 -1.2\n drag dLefth2 0 -1.2");
    level.play("tap leftDoorInZoom\n drag leverPortal 0.98 0");
    EXPECT_NEAR(level["leverPortal"]->current, 0.49f, 0.002f);
    EXPECT_FALSE(level["item_key3"]->usable);
    level.play("drag leverPortal 0.06 0");
    EXPECT_TRUE(level["item_key3"]->usable);
}

// A column pushed past its window to the end of its way comes back up into it, and each column in its window opens
// one half of the door.
TEST(Level54, AColumnSunkPastItsWindowIsBroughtBackAndEachInItsWindowOpensHalfTheDoor) {
    PlayedLevel level(54);
    level.playUntil("OpenSwapper1Door");
    level.play("back to camStairs\n look -1.25 0\n tap bottomRightZoom\n use KeyDoorBottom rigthKeyPlace");
    level.play("drag leftcolumnUp 0 -1.5");
    EXPECT_FLOAT_EQ(level["leftcolumnUp"]->current, 1);
    level.play("drag rightcolumnUp 0 -0.95");
    level.expectDoorOpenedTo("doorRightBottom", "rightDoorZoom", 0.5f);

    level.play("drag leftcolumnUp 0 0.9");
    level.expectDoorOpenedTo("doorRightBottom", "rightDoorZoom", 1);
}

// An arrow that cannot move the ball, and the gate while the staircase does not face it, answer with a jolt of the view
// and change nothing; an arrow that moves the ball does not.
TEST(Level54, AnArrowThatCannotMoveTheBallAndTheGateOutOfLineAnswerAndChangeNothing) {
    PlayedLevel level(54);
    level.playUntil("GetKeyDoorBottom");
    level.play("back to camTopLeftIn\n tap mine2Zoom");
    float before = CameraControls::shakeTimestamp;
    level.play("tap p1B2 now");
    EXPECT_GT(CameraControls::shakeTimestamp, before);
    level.play("wait 1");
    EXPECT_LT(distance(level["p1Mover"], level["empP1_start"]), 0.01f);

    level.play("tap p1Roto1*3");
    before = CameraControls::shakeTimestamp;
    level.play("tap p1B2");
    EXPECT_EQ(CameraControls::shakeTimestamp, before);
    EXPECT_LT(distance(level["p1Mover"], level["empP1_3"]), 0.01f);

    level.play("back to camTopStairs");
    before = CameraControls::shakeTimestamp;
    level.tapDirectly("gateSecret");
    EXPECT_GT(CameraControls::shakeTimestamp, before);
    level.stage.settle();
    EXPECT_FALSE(wasStamped(level["gateSecret"]));
    EXPECT_FALSE(level["secretZoom"]->usable);
}

// The socket over the lower right door answers any other item with a jolt of the view, and keeps it; the bottom key
// still goes in afterwards.
TEST(Level54, TheRightDoorsSocketRefusesAWrongKeyAndTakesTheBottomKey) {
    PlayedLevel level(54);
    level.playUntil("OpenSwapper1Door");
    level.play("back to camStairs\n tap triPlace\n look -1.25 0\n tap bottomRightZoom");
    const float before = CameraControls::shakeTimestamp;
    level.play("use Key1 rigthKeyPlace now");
    EXPECT_GT(CameraControls::shakeTimestamp, before);
    level.play("wait 1");
    EXPECT_TRUE(carries(Key1));
    EXPECT_FALSE(level["keyLeftPlaced"]->visible);
    EXPECT_FALSE(wasStamped(level["columnCoverLeft"]));
    level.play("use KeyDoorBottom rigthKeyPlace");
    EXPECT_TRUE(level["keyLeftPlaced"]->visible);
    EXPECT_FALSE(carries(KeyDoorBottom));
}

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level54, ARestoredPortalWithItsKeyInShowsItsEffect) {
    PlayedLevel level(54);
    level.playThrough("UsePortalKey");
    ASSERT_TRUE(portalEffectShows());
    level.resume();
    EXPECT_TRUE(portalEffectShows());
}

// The block: the maze's record (250 bytes), the intro's flag (250), the two boards' orders (251, 291), the selection
// (331, 335) and its countdown (339), the holder's slots and keys (343, 371), what the holder holds (399) and what the
// secret slots hold (439), and the door's flag (459). Each array is its length and then its items.
TEST(Level54, OrdersSelectionsAndSlotsThatPlayCannotMakeMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        int offset, value;
        bool refused = true;
    } cases[] = {
        {"a tile on the last place", 255, 8, true},
        {"a tile off the board", 255, 9},
        {"a board's last tile on a place of another", 327, 0},
        {"a pick that is no tile", 331, 36},
        {"a first pick from the second board", 331, 5, false},
        {"a second pick without a first", 335, 5},
        {"a swap that is due soon", 339, std::bit_cast<int>(0.1f), false},
        {"a swap that is due in a minute", 339, std::bit_cast<int>(60.0f)},
        {"a slot of the holder that is another element", 347, 0},
        {"the second key in a circle", 407, Key2, false},
        {"the portal key in a slot", 407, PortalKey},
        {"a key beyond the holder's six slots", 427, Key3},
        {"less than an empty slot", 443, -2},
    };
    for (const auto& each : cases) {
        PlayedLevel level(54);
        EXPECT_EQ(level.refusesSaveWith(each.offset, each.value), each.refused) << each.what;
    }
}

TEST(Level54, AKeyThatASaveHasInTwoSlotsMakesItUnreadable) {
    PlayedLevel level(54);
    level.playThrough("OpenPuzzle1Hider");
    EXPECT_TRUE(level.refusesSaveWith(455, Key1));
}

}  // namespace
}  // namespace vellaro
