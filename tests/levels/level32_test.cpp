#include <bit>

#include "engine/inventory.h"
#include "engine/level_base.h"
#include "levels/episode2/level32/objects.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isAnimating, LevelBase::isQuestOpen, LevelBase::wasStamped;

bool active(std::string_view name) { return GameObject::find(name) && GameObject::find(name)->activeInHierarchy(); }

// The level's block: the pillar tables first, and the rest at these places. An array is its length, then its items.
namespace Block {
constexpr int pillarRow0 = 4, firstBrickSlots = 104, firstBrickKinds = 140, secondBrickSlots = 176, frontSpeeds = 312,
              secondRightSpeeds = 344, truckleRanks = 392, pillars = 408, plankHits = 477, truckleDirections = 485,
              timer = 565, size = 569;
}

TEST(Level32, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(32);
    PlayedLevel::expectRegistry(260, {{0, "note1"},
                                      {3, "stepZoomBack"},
                                      {67, "camPortalFinish"},
                                      {216, "camMain"},
                                      {228, "Portal"},
                                      {235, "note3"},
                                      {259, "pot55.pot55_3"}});
    using namespace LevelBase32;
    ASSERT_EQ(woodList.size(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(woodList[i]->name.substr(woodList[i]->name.rfind('.') + 1), fmt::format("wood{}", i + 1));
    ASSERT_EQ(empSlideMaxPointList.size(), 2);
    EXPECT_EQ(empSlideMaxPointList[0]->name, "empLeft_B.empSlideMaxPoint2");
    EXPECT_EQ(empLeft_A_List[0]->name, "empHallLeftDoor.hallLeftDoor.empLeft_A_2");
    EXPECT_EQ(left_AList[4]->name, "empHallLeftDoor.hallLeftDoor.empLeftPush_A5.empLeft_A5.left_A5");
}

// The block holds the lengths that init gives; one that is longer, shorter, or holds something that later indexes out
// of its range makes the save unreadable, and the level starts afresh.
TEST(Level32, TheBlockKeepsInitsLengthsAndRefusesWhatWouldIndexOutOfRange) {
    PlayedLevel level(32);
    const Bytes block = level.savedBlock(Block::size);
    EXPECT_EQ(PlayedLevel::int32At(block, 0), 3);
    EXPECT_EQ(PlayedLevel::int32At(block, Block::pillarRow0 + 4), 1);
    EXPECT_EQ(PlayedLevel::int32At(block, Block::secondBrickSlots + 8), 6);
    EXPECT_EQ(PlayedLevel::int32At(block, Block::pillars), 9);
    EXPECT_EQ(std::bit_cast<float>(PlayedLevel::int32At(block, Block::timer)), -1);

    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> patches;
        bool refused;
    } cases[] = {
        {"a speed within reach", {{Block::frontSpeeds + 4, std::bit_cast<int>(1.5f)}}, false},
        {"the bricks of a row in another order",
         {{Block::firstBrickSlots + 4, 1}, {Block::firstBrickSlots + 8, 0}},
         false},
        {"a pillar row naming a tenth pillar", {{Block::pillarRow0 + 8, 9}}, true},
        {"a pillar table of four rows", {{0, 4}}, true},
        {"a pillar row of two", {{Block::pillarRow0, 2}}, true},
        {"two bricks in one slot", {{Block::firstBrickSlots + 8, 0}}, true},
        {"a brick in a ninth slot", {{Block::firstBrickSlots + 8, 8}}, true},
        {"a brick of another kind", {{Block::firstBrickKinds + 4, 1}}, true},
        {"a fourth front speed", {{Block::frontSpeeds, 4}}, true},
        {"a second right row of three", {{Block::secondRightSpeeds, 3}}, true},
        {"a speed past the fastest", {{Block::frontSpeeds + 4, std::bit_cast<int>(2.5f)}}, true},
        {"a truckle rank past the fastest", {{Block::truckleRanks + 4, 3}}, true},
        {"a pillar half raised", {{Block::pillars + 4, 2}}, true},
        {"a fourth plank broken", {{Block::plankHits, 4}}, true},
        {"a direction of no name", {{Block::truckleDirections + 4, 7}}, true},
    };
    for (const auto& each : cases) {
        PlayedLevel fresh(32);
        EXPECT_EQ(fresh.refusesSaveWith(each.patches), each.refused) << each.what;
    }
}

// A group opens its door half a second after the last touch, when every rotator spins its way and the ranks hold.
TEST(Level32, TheFrontRotatorsOpenTheDoorOnlyAtTheirWaysAndRanks) {
    const struct {
        const char* what;
        const char* drags;
        bool opens;
    } cases[] = {
        {"down, slow to fast", "drag frontDoor_rot1 0 -1\n drag frontDoor_rot2 0 -2\n drag frontDoor_rot3 0 -3", true},
        {"all alike", "drag frontDoor_rot1 0 -2\n drag frontDoor_rot2 0 -2\n drag frontDoor_rot3 0 -2", false},
        {"fast to slow", "drag frontDoor_rot1 0 -3\n drag frontDoor_rot2 0 -2\n drag frontDoor_rot3 0 -1", false},
        {"one spun up", "drag frontDoor_rot1 0 -1\n drag frontDoor_rot2 0 2\n drag frontDoor_rot3 0 -3", false},
        {"one let go where it was taken",
         "drag frontDoor_rot1 0 -1\n drag frontDoor_rot2 0 0\n drag frontDoor_rot3 0 -3", false},
    };
    for (const auto& each : cases) {
        PlayedLevel level(32);
        level.play("tap frontDoorZoom");
        level.play(each.drags);
        level.play("wait 1");
        EXPECT_EQ(wasStamped(level["frontDoor"]), each.opens) << each.what;
        EXPECT_EQ(isQuestOpen("RotationPuzzle1"), !each.opens) << each.what;
        EXPECT_EQ(level["templeEnterZoom"]->usable, each.opens) << each.what;
    }
}

// The door still on its way keeps the hall shut; a group that has opened its door stands still.
TEST(Level32, TheHallIsEnteredOnlyOnceTheFrontDoorHasOpenedAndItsRotatorsThenStop) {
    PlayedLevel level(32);
    level.playUntil("RotationPuzzle1");
    level.play(
        "tap frontDoorZoom\n drag frontDoor_rot1 0 -1\n drag frontDoor_rot2 0 -2\n drag frontDoor_rot3 0 -3 now\n"
        " wait 0.9 now");
    ASSERT_TRUE(wasStamped(level["frontDoor"]));
    ASSERT_TRUE(isAnimating(level["frontDoor"]));
    level.tapDirectly("templeEnterZoom");
    level.stage.settle();
    level.play("expect view camFrontDoor");
    const float turned = level["frontDoor_rot3"]->commited;
    level.play("wait 1\n tap templeEnterZoom\n expect view camTempleEnter");
    EXPECT_EQ(level["frontDoor_rot3"]->commited, turned);
}

// The three truckles raise a column and a row of pillars and hold one door open while they spin so; a truckle let go
// standing lowers every pillar and shuts both doors.
TEST(Level32, TheTrucklesRaiseAColumnAndARowAndHoldTheChestOpenWhileTheySpin) {
    PlayedLevel level(32);
    level.playUntil("GetPortalKey");
    level.play(
        "tap enterRightDoorStepsZoom\n drag right_C1 0 3\n drag right_C2 0.5 0.5\n drag right_C3 1.2 0\n wait 3");
    const bool raised[] = {true, true, true, false, false, true, false, false, true};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(LevelBase32::stepList[i]->current, raised[i] ? 1 : 0) << i;
    EXPECT_EQ(level["portalKeyDoor"]->current, 1);
    EXPECT_TRUE(level["bridgeCrossDoorChestEnterZoom"]->usable);
    EXPECT_EQ(level["portalDoor"]->current, 0);

    level.resume();
    level.play("wait 1");
    EXPECT_EQ(level["step6"]->current, 1);
    EXPECT_EQ(level["portalKeyDoor"]->current, 1);

    level.play("drag right_C3 0 0\n wait 3");
    for (const ElementRef pillar : LevelBase32::stepList) EXPECT_EQ(pillar->current, 0) << pillar->name;
    EXPECT_EQ(level["portalKeyDoor"]->current, 0);
    EXPECT_FALSE(level["bridgeCrossDoorChestEnterZoom"]->usable);
}

// Spun the other way the middle truckle, fastest, holds the gate open instead; the first spun down raises no column.
TEST(Level32, TheMiddleTruckleFastestAndDownLeftHoldsTheGateOpen) {
    PlayedLevel level(32);
    level.playUntil("GetPortalKey");
    level.play(
        "tap enterRightDoorStepsZoom\n drag right_C1 0 -0.6\n drag right_C2 -1.4 -1.4\n drag right_C3 1.2 0\n wait 3");
    const bool raised[] = {true, true, true, false, false, false, false, false, false};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(LevelBase32::stepList[i]->current, raised[i] ? 1 : 0) << i;
    EXPECT_EQ(level["portalDoor"]->current, 1);
    EXPECT_TRUE(level["bridgeCrossDoorGateZoom"]->usable);
    EXPECT_EQ(level["portalKeyDoor"]->current, 0);
}

// A tapped brick of the first row goes to the left end and those it passes close up; taps wait until the row rests.
TEST(Level32, ATappedBrickGoesToItsEndAndTheRowTakesNoTapWhileItMoves) {
    PlayedLevel level(32);
    level.playUntil("BrickPuzzle1");
    level.play("tap templeEnterZoom\n look 2.4 0\n tap templeHallwayDoorLeftZoom\n tap left_A6 now");
    level.play("tap left_A8 now\n wait 4");
    const int slots[] = {1, 2, 3, 4, 5, 0, 6, 7};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(LevelBase32::empLeft_AList[i]->commited, static_cast<float>(slots[i]) / 7) << i;
    }
    EXPECT_EQ(level["empLeftPush_A6"]->current, 1);
    EXPECT_FALSE(wasStamped(level["hallLeftDoor"]));
}

// The second row's bricks wait for the three planks before it; the window lever for the three before it.
TEST(Level32, PlanksKeepTheSecondRowAndTheWindowLeverUntilAllThreeAreBroken) {
    PlayedLevel level(32);
    level.playThrough("BrickPuzzle3");
    level.play("back to camEnterLeftStepFoward\n tap leftPuzzleHintZoom leftPuzzleFowardZoom");
    level.play("use Pickaxe rocksHitZone4\n use Pickaxe rocksHitZone5");
    EXPECT_FALSE(level["left_B1"]->usable);
    EXPECT_FALSE(level["rocksHitZone4"]->usable);
    level.play("use Pickaxe rocksHitZone6");
    for (const ElementRef brick : LevelBase32::left_BList) EXPECT_TRUE(brick->usable) << brick->name;
    EXPECT_TRUE(wasStamped(level["wood11"]));
}

// Let go of at three tenths or less the pickaxe's lid stays where it was; further, it opens all the way.
TEST(Level32, ThePickaxeLidOpensOnlyWhenLetGoPastThreeTenths) {
    PlayedLevel level(32);
    level.playUntil("GetAxe");
    level.play("look 2.4 0\n tap templeHallwayDoorLeftZoom enterLeftZoom enterLeftCornerZoom\n drag pickaxeLid 0 -0.5");
    EXPECT_NEAR(level["pickaxeLid"]->commited, 0.25f, 0.01f);
    EXPECT_FALSE(wasStamped(level["pickaxeLid"]));
    level.play("drag pickaxeLid 0 -0.3");
    EXPECT_TRUE(wasStamped(level["pickaxeLid"]));
    EXPECT_FALSE(level["pickaxeLid"]->usable);
    EXPECT_EQ(level["pickaxeLid"]->current, 1);
}

// With no room left the pickaxe stays where it lies, and its quest closes all the same.
TEST(Level32, APickaxeThatFindsNoRoomStaysInItsBoxAndItsQuestClosesAnyway) {
    PlayedLevel level(32);
    level.playUntil("GetAxe");
    level.play("look 2.4 0\n tap templeHallwayDoorLeftZoom enterLeftZoom enterLeftCornerZoom\n drag pickaxeLid 0 -1");
    for (int i = 0; i < CameraControls::inventorySlots; ++i)
        CameraControls::takeItem(LevelBase32::item_leverPickup, 1, false, false);
    level.play("tap item_pickaxe");
    EXPECT_FALSE(isQuestOpen("GetAxe"));
    EXPECT_TRUE(level["item_pickaxe"]->visible);
    EXPECT_FALSE(PlayedLevel::holds(0));
}

// The wheel does nothing until its handle is on it; then turning it clockwise lifts the key's box until it opens, and
// only then can the key be taken.
TEST(Level32, TheWheelLiftsTheKeyBoxOnlyWithItsHandleAndOnlyClockwise) {
    PlayedLevel level(32);
    level.playUntil("GetPortalKey");
    level.play(
        "tap enterRightDoorStepsZoom\n drag right_C1 0 3\n drag right_C2 0.5 0.5\n drag right_C3 1.2 0\n"
        " back to camTempleEnter\n look 2.4 0\n tap templeHallwayDoorLeftZoom enterLeftZoom enterLeftCornerZoom\n"
        " tap enterLeftStepFowardZoom leftBridgePuzzleZoom stepZoom1\n look -3.8 0\n tap stepZoom2 stepZoom3\n"
        " look 3.8 0\n tap stepZoom6\n look -3.8 0\n tap bridgeCrossDoorChestZoom bridgeCrossDoorChestEnterZoom");
    level.play("turn wheelLever -0.5");
    EXPECT_EQ(level["keyBox"]->current, 0);
    level.tapDirectly("item_gateKeyPickup");
    EXPECT_TRUE(isQuestOpen("GetPortalKey"));

    level.play("use Lever wheelLever\n turn wheelLever 0.5");
    EXPECT_EQ(level["keyBox"]->current, 0);
    level.play("turn wheelLever -0.3");
    EXPECT_NEAR(level["keyBox"]->current, 0.3f, 0.02f);
    EXPECT_FALSE(wasStamped(level["keyBox"]));
    level.play("turn wheelLever -0.2\n tap item_gateKeyPickup");
    EXPECT_TRUE(wasStamped(level["keyBox"]));
    EXPECT_FALSE(isQuestOpen("GetPortalKey"));
    EXPECT_TRUE(PlayedLevel::holds(2));
}

// The gate's light is no element: a restore with the key in lights it again, and the faces show.
TEST(Level32, ARestoredGateWithItsKeyInShowsItsLightAndBothFaces) {
    PlayedLevel level(32);
    EXPECT_FALSE(active("portalV3Effect"));
    level.playThrough("UsePortalKey");
    EXPECT_FALSE(level["portalKeyHit"]->visible);
    level.resume();
    EXPECT_TRUE(active("portalV3Effect"));
    EXPECT_TRUE(level["prednji"]->visible);
    EXPECT_TRUE(level["zadnji"]->visible);
    EXPECT_FALSE(level["Portal"]->usable);
}

// The placed key's rotors: the left one drawn left and faster, the right one right and slower, lift the note's lid.
TEST(Level32, TheKeysRotorsLiftTheThirdNotesLidOnlyAtTheirWaysAndRanks) {
    const struct {
        const char* what;
        const char* drags;
        bool opens;
    } cases[] = {
        {"left faster, right slower", "drag keyRot1 -1.3 0\n drag keyRot2 0.6 0", true},
        {"alike", "drag keyRot1 -1 0\n drag keyRot2 1 0", true},
        {"left slower", "drag keyRot1 -0.6 0\n drag keyRot2 1.3 0", false},
        {"both left", "drag keyRot1 -1.3 0\n drag keyRot2 -0.6 0", false},
    };
    for (const auto& each : cases) {
        PlayedLevel level(32);
        level.playThrough("UsePortalKey");
        level.play(each.drags);
        level.play("wait 1");
        EXPECT_EQ(wasStamped(level["note3Lid"]), each.opens) << each.what;
        EXPECT_EQ(level["note3"]->usable, each.opens) << each.what;
    }
}

}  // namespace
}  // namespace vellaro
