#include <bit>

#include "engine/level_base.h"
#include "lab/eyes.h"
#include "lab/finger.h"
#include "levels/episode1/level3/objects.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

enum Items { BrokenStair, DoorKey, Key };

// The handles set for the flap: both "one" handles at the top, both "two" handles at the bottom.
constexpr const char* secretSetting = R"(
  back to camMain
  tap leftSlider
  drag leftOneHandle 0 1.4
  drag leftTwoHandle 0 -4.2
  back
  tap rightSlider
  drag rightOneHandle 0 2.6
  drag rightTwoHandle 0 -4.5)";

// Before the wall of stones, with the stair mended.
void standAtTheStones(PlayedLevel& level) {
    level.playThrough("CrossBridge");
    level.play("back to camIn\n tap buttonsZoom");
}

TEST(Level3, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(3);
    PlayedLevel::expectRegistry(120, {{0, "noteRock"},
                                      {10, "empright.rightTwoHandle"},
                                      {15, "empleft.leftTwoHandle"},
                                      {66, "portalGate.portal"},
                                      {68, "stand.d1s25"},
                                      {85, "stand.d1s1"},
                                      {93, "portalEnergy"},
                                      {119, "pot6.pot6_4"}});
    using namespace LevelBase3;
    ASSERT_EQ(d1sList.size(), 25);
    EXPECT_EQ(d1sList[0]->name, "stand.d1s1");
    EXPECT_EQ(d1sList[8]->name, "stand.d1s9");
    EXPECT_EQ(d1sList[24]->name, "stand.d1s25");
    EXPECT_EQ(potList.size(), 6);
    EXPECT_EQ(pot6_List.size(), 4);
    EXPECT_EQ(doorZoomList.size(), 3);
    ASSERT_EQ(keyPlacementList.size(), 2);
    EXPECT_EQ(keyPlacementList[1]->name, "keyPlacement2");
}

// The first handle starts in its notch, so the door stands a little open; the setting of the flap has no handle right,
// and shuts the door again.
TEST(Level3, TheDoorOpensASixteenthForEachHandleInItsNotchAndShutsWhenNoneIs) {
    PlayedLevel level(3);
    const ElementRef door = level["door"];
    EXPECT_FLOAT_EQ(level["leftOneHandle"]->commited, 0.25f);
    EXPECT_FLOAT_EQ(door->current, 0.0625f);

    level.play("tap leftSlider\n drag leftTwoHandle 0 -3");
    level.stage.run(1);
    EXPECT_FLOAT_EQ(level["leftTwoHandle"]->commited, 0.75f);
    EXPECT_FLOAT_EQ(door->current, 0.125f);

    level.play(secretSetting);
    level.stage.run(1);
    EXPECT_EQ(door->current, 0);
    EXPECT_FALSE(wasStamped(door));
    EXPECT_TRUE(isQuestOpen("AdjustLevers"));
}

TEST(Level3, TheSecretSettingOpensTheFlapBeforeTheDoorIsOpenAndAfter) {
    for (const bool doorOpen : {false, true}) {
        PlayedLevel level(3);
        if (doorOpen) level.playThrough("AdjustLevers");
        EXPECT_FALSE(level["note3"]->usable);
        level.play(secretSetting);
        EXPECT_TRUE(wasStamped(level["flap"])) << doorOpen;
        EXPECT_TRUE(level["note3"]->usable);
        EXPECT_EQ(level["door"]->current, doorOpen ? 1 : 0) << "an open door stays open";
    }
}

// Index i of the wall is column i mod 5 of row i / 5: a stone of the first column has no neighbour on its left, even
// though the stone before it in the list ends the row above.
TEST(Level3, ATapMovesTheStoneAndItsLeftNeighbourButNeverOneOfTheRowAbove) {
    PlayedLevel level(3);
    standAtTheStones(level);
    level.play("tap d1s1 d1s7 d1s6");
    const struct {
        const char* stone;
        float value;
    } expected[] = {{"d1s1", 1}, {"d1s2", 0}, {"d1s5", 0}, {"d1s6", 0}, {"d1s7", 1}, {"d1s8", 0}};
    for (const auto& [stone, value] : expected) EXPECT_EQ(level[stone]->current, value) << stone;
}

// The walkthrough presses the letter in; here it stands out of a wall pressed in all round it.
TEST(Level3, TheOppositeOfTheLetterOpensTheFirstDoorOnceEveryStoneHasStopped) {
    PlayedLevel level(3);
    standAtTheStones(level);
    level.stage.run(1);
    EXPECT_TRUE(isQuestOpen("SolveKeyPad")) << "every stone out is no answer";
    level.play("tap d1s1 d1s2 d1s4 d1s6 d1s7 d1s9 d1s16 d1s17 d1s19 d1s21 d1s22");
    level.play("tap d1s24 now");
    level.stage.run(0.2f);
    EXPECT_TRUE(isQuestOpen("SolveKeyPad")) << "d1s24 and d1s23 are on their way";
    level.stage.settle();
    EXPECT_FALSE(isQuestOpen("SolveKeyPad"));
    EXPECT_TRUE(wasStamped(level["doorOne"]));

    level.play("tap d1s1");
    EXPECT_EQ(level["d1s1"]->current, 0) << "the wall is done with";
}

// The cog is the wall door's bolt, as often as it is taken and put back; the second lock takes it only once the first
// door is open.
TEST(Level3, TheCogHoldsTheWallDoorAndTurnsTheSecondLockOnlyBehindTheFirstDoor) {
    PlayedLevel level(3);
    level.playThrough("CrossBridge");
    level.play("tap stairTwoZoom stairThreeZoom holeZoom item_Cog");
    EXPECT_EQ(level["wallDoor"]->current, 1);
    level.play("use DoorKey keyPlacement1");
    EXPECT_EQ(level["wallDoor"]->current, 0);
    EXPECT_TRUE(level["item_Cog"]->visible);
    EXPECT_FALSE(PlayedLevel::holds(DoorKey));
    level.play("tap item_Cog");
    EXPECT_EQ(level["wallDoor"]->current, 1);

    level.play("select DoorKey");
    level.tapDirectly("keyPlacement2");
    EXPECT_TRUE(PlayedLevel::holds(DoorKey));
    EXPECT_FALSE(wasStamped(level["doorTwo"]));
    EXPECT_FALSE(level["doorZoom3"]->visible);
}

TEST(Level3, TheStairLeadsOnOnlyOnceTheLadderBridgesItsGap) {
    PlayedLevel level(3);
    level.playThrough("AdjustLevers");
    level.play("back to camMain\n tap forwardZoom inZoom stairOneZoom stairTwoZoom\n expect view camStairOne");
    level.play("back to camMain\n tap leftZoom item_Ladders\n back to camMain");
    level.play("tap forwardZoom inZoom stairOneZoom\n use BrokenStair repairArea\n tap stairTwoZoom");
    level.play("expect view camStairTwo");
    EXPECT_FALSE(isQuestOpen("CrossBridge"));
}

// Saved with a handle held half-way between notches, it came back resting nowhere, still counted in the notch it had
// left, and the door went by that. It glides into the notch nearest to where it shows, and the door counts it there.
TEST(Level3, AHandleSavedInTheMiddleOfADragComesBackToTheNotchWhereItShows) {
    PlayedLevel level(3);
    level.play("tap leftSlider");
    const ElementRef handle = level["leftTwoHandle"];
    const auto knob = Lab::screenPointOf(handle);
    ASSERT_TRUE(knob);
    Lab::Finger finger(level.stage);
    finger.press(*knob);
    finger.slide({*knob - Vector2{0, 330}});
    ASSERT_GT(handle->current, 0.6f);
    ASSERT_LT(handle->current, 0.74f);
    EXPECT_EQ(handle->commited, 0);

    level.resume();
    level.stage.run(2);
    const ElementRef restored = level["leftTwoHandle"];
    EXPECT_FLOAT_EQ(restored->current, 0.75f);
    EXPECT_FLOAT_EQ(restored->commited, 0.75f);
    EXPECT_FLOAT_EQ(level["door"]->current, 0.125f);
}

// The particles of the open portal are no element, and no save knew of them.
TEST(Level3, ARestoredOpenPortalKeepsItsParticles) {
    PlayedLevel level(3);
    EXPECT_FALSE(LevelBase::portalParticles->activeSelf());
    level.playThrough("UseKey");
    EXPECT_TRUE(LevelBase::portalParticles->activeSelf());
    level.resume();
    EXPECT_TRUE(level["portalEnergy"]->visible);
    EXPECT_TRUE(level["portal"]->usable);
    EXPECT_TRUE(LevelBase::portalParticles->activeSelf());
}

// The block: the handles' four notches, then the letter's thirteen stones and the other twelve, each array after its
// count. A save that the level could never have written starts it afresh.
TEST(Level3, ASaveOfAnotherShapeOrWithAnAnswerOutOfPlaceIsRefused) {
    PlayedLevel level(3);
    level.stage.run(1);
    const Bytes block = level.savedBlock(128);
    EXPECT_EQ(PlayedLevel::int32At(block, 0), 4);
    EXPECT_EQ(PlayedLevel::int32At(block, 20), 13);
    EXPECT_EQ(PlayedLevel::int32At(block, 76), 12);
    EXPECT_EQ(PlayedLevel::int32At(block, 124), 23);

    const struct {
        int offset, value;
        const char* why;
    } damages[] = {
        {0, 5, "five handles"},
        {4, std::bit_cast<int>(0.3f), "between notches"},
        {8, std::bit_cast<int>(1.25f), "past the last notch"},
        {20, 12, "a letter of twelve"},
        {24, 25, "a stone beyond the wall"},
        {80, -1, "a stone before the wall"},
        {76, 13, "another of thirteen"},
    };
    for (const auto& damage : damages) EXPECT_TRUE(level.refusesSaveWith(damage.offset, damage.value)) << damage.why;
}

// Another answer that the level could have held is taken as it is: the first handle then sits in a wrong notch.
TEST(Level3, ARestoredBlockReplacesTheAnswers) {
    PlayedLevel level(3);
    level.stage.run(1);
    EXPECT_FALSE(level.refusesSaveWith(4, std::bit_cast<int>(0.5f)));
    level.stage.run(1);
    EXPECT_EQ(level["door"]->current, 0);
}

}  // namespace
}  // namespace vellaro
