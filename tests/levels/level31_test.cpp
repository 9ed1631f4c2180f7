#include <bit>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "levels/episode2/level31/objects.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

TEST(Level31, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(31);
    PlayedLevel::expectRegistry(
        122, {{0, "camActionRightColumn"}, {13, "Empty8"}, {80, "camMain"}, {97, "note3"}, {121, "pot36.pot36_3"}});

    using namespace LevelBase31;
    const struct {
        const Elements& list;
        std::initializer_list<std::string_view> names;
    } lists[] = {
        {gList,
         {"door.empButtons.g0", "door.empButtons.g1", "door.empButtons.g2", "door.empButtons.g3",
          "door.empButtons.g4"}},
        {waterFallList, {"waterFall1", "waterFall2", "waterFall3"}},
        {EmptyList, {"Empty4", "Empty8", "Empty10"}},
        {emptyList, {"empty17"}},
        {pot35_List, {"pot36.pot35_4"}},
        {camBridgeList, {"camBridge2"}},
    };
    for (const auto& [list, names] : lists) {
        ASSERT_EQ(list.size(), static_cast<int>(names.size()));
        int i = 0;
        for (const std::string_view name : names) EXPECT_EQ(list[i++]->name, name);
    }
}

// A wheel let go half-way between two quarter turns settles on the lower one, and a wheel turned round to a whole
// turn reads 0.
TEST(Level31, AWheelSettlesOnTheLowerQuarterFromHalfWayAndAWholeTurnReadsNought) {
    PlayedLevel level(31);
    level.play("tap gateZoomFirstRight\n turn LRotation3 1/4");
    LevelBase::stateSet(level["LRotation1"], 0.375f, true);
    level.stage.settle();
    EXPECT_EQ(level["LRotation1"]->current, 0.25f);
    EXPECT_EQ(level["LRotation3"]->current, 0);
    EXPECT_EQ(level["LRotation3"]->commited, 0);
}

// A bar reads the same both ways, so the first row opens its lid with its second wheel a half turn round. The slider
// that the lid frees stays where it is let go of until it passes nine tenths of its way.
TEST(Level31, TheSliderStaysWhereItIsLetGoUntilItPassesNineTenths) {
    PlayedLevel level(31);
    EXPECT_FALSE(level["button"]->usable);
    level.play("tap gateZoomFirstRight\n turn LRotation1 -1/4\n turn LRotation2 1/4\n turn LRotation3 1/4");
    level.play("turn LRotation4 1/4\n turn LRotation5 -1/4\n turn LRotation6 -1/4");
    ASSERT_TRUE(level["button"]->usable);

    level.play("drag button 0 -0.8");
    EXPECT_NEAR(level["button"]->current, 0.8f, 0.02f);
    EXPECT_FALSE(wasStamped(level["bridge"]));

    level.play("drag button 0 -0.2");
    EXPECT_TRUE(wasStamped(level["bridge"]));
    EXPECT_FALSE(level["button"]->usable);
    EXPECT_TRUE(level["gateZoomBridgeLeftPuzzle"]->visible);
    EXPECT_FALSE(isQuestOpen("SolvePuzzle1"));
}

// Let go of at half its way, a lever springs back and lifts nothing; pushed past 0.6 it runs on.
TEST(Level31, ALeverLetGoOfTooSoonSpringsBack) {
    PlayedLevel level(31);
    level.playUntil("PullLever1");
    level.play(
        "back to camBottom\n look 2 0\n tap gateZoomTempleLeft\n use StairKey keyArea1\n tap gateZoomLeftStairs");
    level.play("drag l1 0 1");
    EXPECT_EQ(level["l1"]->current, 0);
    EXPECT_FALSE(wasStamped(level["LeftLift"]));

    level.play("drag l1 0 1.3");
    EXPECT_TRUE(wasStamped(level["LeftLift"]));
    EXPECT_EQ(level["l1"]->current, 1);
    EXPECT_FALSE(level["l1"]->usable);
}

// Taking the first key solves the quest named for the second, and the other way round. One key opens the left
// gate; the right needs both of its places filled, and shuts again when either key is taken back.
TEST(Level31, TheRightGateOpensOnlyWithBothOfItsPlacesFilledAndNeverWithTheLeft) {
    PlayedLevel level(31);
    level.playThrough("GetKey2");
    EXPECT_TRUE(isQuestOpen("GetKey1"));
    level.playThrough("GetKey1");

    level.play("use StairKey keyArea2");
    EXPECT_EQ(level["SlidingDoorRight"]->current, 0);
    EXPECT_FALSE(level["gateZoomRightStairs"]->usable);

    level.play("use StairKey keyArea3");
    EXPECT_EQ(level["SlidingDoorRight"]->current, 1);
    EXPECT_EQ(level["stairR1"]->current, 1);
    EXPECT_TRUE(level["gateZoomRightStairs"]->usable);
    EXPECT_FALSE(level["keyArea3"]->usable);

    level.play("tap item_keyPlaced3");
    EXPECT_EQ(level["SlidingDoorRight"]->current, 0);
    EXPECT_EQ(level["stairR1"]->current, 0);
    EXPECT_FALSE(level["gateZoomRightStairs"]->usable);
    EXPECT_TRUE(level["keyArea3"]->usable);

    // The key that opens the left gate has to come out of a right place.
    level.play("back to camBottom\n look 2 0\n tap gateZoomTempleLeft\n use StairKey keyArea1");
    EXPECT_EQ(level["SlidingDoorLeft"]->current, 1);
    EXPECT_EQ(level["SlidingDoorRight"]->current, 0);
}

// The buttons answer only to a player before the door, and only until it opens.
TEST(Level31, TheDoorsButtonsAnswerOnlyFromBeforeTheDoorAndUntilItOpens) {
    PlayedLevel level(31);
    level.playUntil("SolveDoorPuzzle");
    level.play("back to camBottom");
    level.tapDirectly("g1");
    level.stage.settle();
    EXPECT_EQ(level["g1"]->current, 0);

    level.play("tap gateZoomTempleFront g1 g3");
    EXPECT_FALSE(wasStamped(level["door"]));
    level.play("tap g4");
    EXPECT_TRUE(wasStamped(level["door"]));
    EXPECT_TRUE(level["portalZoom"]->usable);
    // The door has sunk into the floor with its buttons, out of a finger's reach.
    level.tapDirectly("g0");
    level.stage.settle();
    EXPECT_EQ(level["g0"]->current, 0);
}

// The keys, their stairs and the levers lead only to the door's code. A player who finds the code at the door without
// them has nothing left behind: only the portal is still to do, and going through it leaves no quest open.
TEST(Level31, ADoorOpenedWithoutTheLeversLeavesOnlyThePortalToDo) {
    PlayedLevel level(31);
    level.playUntil("GetKey2");
    level.play("tap doorZoomTemple gateZoomTempleFront g1 g3 g4");
    ASSERT_TRUE(wasStamped(level["door"]));
    EXPECT_FALSE(wasStamped(level["LeftLift"]));
    EXPECT_EQ(LevelBase::openQuests, Quests{"UsePortalKey"});

    level.play("tap portalZoom\n use Portalkey portalKeyHit\n tap prednji");
    EXPECT_TRUE(level.stage.finished());
    EXPECT_TRUE(LevelBase::openQuests.empty());
}

bool portalEffectShows() {
    return CameraControls::levelContainer->object().descendant("portalV3Effect")->activeInHierarchy();
}

TEST(Level31, ARestoredPortalWithItsKeyInShowsItsEffectAndBothFaces) {
    PlayedLevel level(31);
    EXPECT_FALSE(portalEffectShows());
    level.playThrough("UsePortalKey");
    level.resume();
    EXPECT_TRUE(portalEffectShows());
    EXPECT_TRUE(level["prednji"]->visible);
    EXPECT_TRUE(level["zadnji"]->visible);
    EXPECT_TRUE(level["Portal"]->usable);
}

// The block is the number of key places (offset 0), what each holds (4, 8, 12) and the level's clock (16).
TEST(Level31, KeyPlacesOrAClockThatPlayCannotMakeMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> patches;
    } faults[] = {
        {"two places", {{0, 2}}},
        {"four places", {{0, 4}}},
        {"a place that holds a second key", {{4, 2}}},
        {"a place that holds nothing as 0", {{8, 0}}},
        {"three keys placed", {{4, 1}, {8, 1}, {12, 1}}},
        {"a clock that runs backwards", {{16, std::bit_cast<int>(-1.0f)}}},
    };
    PlayedLevel level(31);
    EXPECT_FALSE(level.refusesSaveWith({{4, 1}, {12, 1}, {16, std::bit_cast<int>(20.0f)}}));
    for (const auto& fault : faults) EXPECT_TRUE(level.refusesSaveWith(fault.patches)) << fault.what;
}

}  // namespace
}  // namespace vellaro
