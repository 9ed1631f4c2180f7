#include <bit>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "levels/episode1/level6/objects.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::stateSet;

TEST(Level6, ElementsKeepTheirPlacesAndTheMachinesTheirLists) {
    PlayedLevel level(6);
    PlayedLevel::expectRegistry(219, {{0, "note3"},
                                      {27, "emp2.leftViewer.leftTop.zzzz"},
                                      {52, "newMachine4.r1"},
                                      {64, "weight"},
                                      {146, "Empty.clamp1"},
                                      {218, "pot9.pot9_1"}});
    using namespace LevelBase6;
    ASSERT_EQ(newMachine2_rList.size(), 3);
    EXPECT_EQ(newMachine2_rList[0]->name, "newMachine2.r1") << "by number, not by registration";
    ASSERT_EQ(elementList.size(), 4);
    EXPECT_EQ(elementList[2]->name, "conduit.element3");
}

TEST(Level6, EachSpinnerStartsOnItsOwnQuarterAndTheThirdMachineReadsOne) {
    PlayedLevel level(6);
    const std::pair<const char*, float> starts[] = {
        {"spinnerTop", 0}, {"spinnerRight", 0.25f}, {"spinnerBottom", 0.5f}, {"spinnerLeft", 0.75f}};
    for (const auto& [spinner, at] : starts) EXPECT_EQ(level[spinner]->commited, at) << spinner;
    level.stage.run(1);
    EXPECT_FLOAT_EQ(level["newMachine3.weight"]->commited, 0.25f) << "its third slider starts over";
    EXPECT_FALSE(level["newMachine1.r2"]->visible);
}

// A machine gives the number of the row that its handle points at, when that row's slider is over; the weight turns a
// quarter for each.
TEST(Level6, AMachineReadsTheRowThatItsHandlePointsAt) {
    struct Case {
        float handle, r1, r2, r3;
        float weight;
    };
    const Case cases[] = {
        {0, 1, 0, 1, 0.25f}, {1, 1, 1, 0, 0.75f}, {0.5f, 1, 1, 1, 0.5f},
        {0.5f, 1, 0, 1, 0},  {1, 0, 1, 1, 0},     {0.85f, 1, 0, 0, 0.75f},
    };
    PlayedLevel level(6);
    level.play("tap machine3Zoom");
    for (const Case& c : cases) {
        stateSet(level["newMachine3.l1"], c.handle, true);
        stateSet(level["newMachine3.r1"], c.r1, true);
        stateSet(level["newMachine3.r2"], c.r2, true);
        stateSet(level["newMachine3.r3"], c.r3, true);
        level.stage.run(0.1f);
        // Once past, the handle keeps its reading on its way to the nearest rest.
        stateSet(level["newMachine3.l1"], c.handle, true);
        level.stage.run(1.4f);
        EXPECT_NEAR(level["newMachine3.weight"]->commited, c.weight, 0.01f) << c.handle << " " << c.r1 << c.r2 << c.r3;
    }
}

TEST(Level6, ALooseStoneDropsAtATouchAndOnlyOnce) {
    PlayedLevel level(6);
    level.play("tap falling1");
    EXPECT_TRUE(LevelBase::wasStamped(level["falling1"]));
    EXPECT_EQ(level["falling1"]->current, 1);
    level.play("tap falling2");
    EXPECT_EQ(level["falling1"]->current, 1);
}

TEST(Level6, TheLensMaterialGoesUnderTheSmasherOnlyOnceTheStamperIsOpen) {
    PlayedLevel level(6);
    level.playUntil("OpenStamper");
    ASSERT_FALSE(level["button"]->usable);
    level.playThrough("GetLens");
    EXPECT_TRUE(level["button"]->usable);
    level.play("back to camInside\n look 2 0\n tap insideLeftZoom\n use LensMaterial placeMaterial");
    EXPECT_TRUE(level["lensMaterial"]->visible);
}

// A save in the middle of the smasher's stroke comes back where it was, and the stroke goes on to make the lens.
TEST(Level6, ASaveInTheMiddleOfAStrokeFinishesTheLens) {
    PlayedLevel level(6);
    level.playUntil("StampLens");
    level.play("back to camInside\n look 2 0\n tap insideLeftZoom\n use LensMaterial placeMaterial\n tap button now");
    const float smasher = level.resumeMidway("smasher", 0.6f, 0, 0.3f);
    EXPECT_GE(level["smasher"]->current, smasher - 0.01f);
    level.stage.run(1.2f);
    EXPECT_FALSE(level["lensMaterial"]->visible);
    EXPECT_TRUE(level["item_lensPickup"]->visible);
    EXPECT_TRUE(level["lensPickupExtender"]->usable);
}

// The doors that follow a timer follow the level's clock, which the save brings back: in a new run of the game they go
// on from where they stood, rather than shutting until the new clock catches up with the old one.
TEST(Level6, TimedDoorsGoOnFromWhereTheyStoodInANewRun) {
    PlayedLevel level(6);
    level.playUntil("OpenRightDoor");
    level.stage.run(20);
    level.play("back to camInside\n look -1.5 0\n tap rightTowerDoorZoom\n drag clamp1 -0.5 0\n drag clamp2 0.5 0 now");
    level.stage.run(0.6f);
    EXPECT_FALSE(isQuestOpen("OpenRightDoor"));
    const float door = level["rightTowerDoor"]->current, stamperDoor = level["stampDoorLeft"]->current;
    ASSERT_LT(door, 1);
    ASSERT_EQ(stamperDoor, 1);
    level.resume();
    EXPECT_GE(level["rightTowerDoor"]->current, door);
    EXPECT_EQ(level["stampDoorLeft"]->current, 1);
    level.stage.run(1);
    EXPECT_EQ(level["rightTowerDoor"]->current, 1);
}

// A conduit knob let go near its mark clicks onto it, and the blocker lifts; one let go well away stays where it is.
TEST(Level6, AConduitKnobLetGoNearItsMarkClicksOntoIt) {
    PlayedLevel level(6);
    level.playUntil("EnableLaser");
    level.play(
        "tap bottomRightTower\n tap climbRightTower\n tap conduitZoom\n"
        "drag element1 0 2\n drag element2 0 0.6218\n drag element3 0 -0.7782\n drag element4 0 -0.3");
    EXPECT_NEAR(level["element4"]->commited, 0.2f, 0.01f) << "far from its mark";
    EXPECT_TRUE(isQuestOpen("EnableLaser"));
    level.play("drag element4 0 -0.3");
    EXPECT_EQ(level["element4"]->commited, 0.384f) << "a little short of its mark";
    EXPECT_FALSE(isQuestOpen("EnableLaser"));
}

TEST(Level6, TheBlockIsItsMachinesSpinnersTimesAndTwoFlags) {
    PlayedLevel level(6);
    level.stage.run(1);
    const Bytes block = level.savedBlock(138);
    EXPECT_EQ(PlayedLevel::int32At(block, 0), 5);
    EXPECT_EQ(PlayedLevel::int32At(block, 4), 62);
    EXPECT_EQ(PlayedLevel::int32At(block, 96), 4);
    EXPECT_EQ(PlayedLevel::int32At(block, 100), 126);
    EXPECT_EQ(std::bit_cast<float>(PlayedLevel::int32At(block, 116)), -1.0f);
}

// A damaged block, one whose machines or spinners are not the level's own or whose times are no times, starts the level
// afresh.
TEST(Level6, ADamagedBlockStartsTheLevelAfresh) {
    PlayedLevel level(6);
    level.stage.run(1);
    EXPECT_FALSE(level.refusesSaveWith(116, std::bit_cast<int>(2.5f)));
    EXPECT_TRUE(level.refusesSaveWith(0, 4)) << "a machine of four parts";
    EXPECT_TRUE(level.refusesSaveWith(8, 59)) << "its parts out of order";
    EXPECT_TRUE(level.refusesSaveWith(100, 1023)) << "no spinner";
    EXPECT_TRUE(level.refusesSaveWith(120, std::bit_cast<int>(-0.5f)));
    EXPECT_TRUE(level.refusesSaveWith(132, 0x7FC00000)) << "no number";
}

TEST(Level6, ARestoredOpenPortalShowsItsParticles) {
    PlayedLevel level(6);
    level.playThrough("PlaceKey");
    EXPECT_TRUE(LevelBase::portalParticles->activeInHierarchy());
    level.resume();
    EXPECT_TRUE(level["chestKey"]->visible);
    EXPECT_TRUE(level["portal"]->usable);
    level.stage.run(0.1f);
    EXPECT_TRUE(LevelBase::portalParticles->activeInHierarchy());
}

}  // namespace
}  // namespace vellaro
