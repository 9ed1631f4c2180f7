#include <bit>

#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "levels/episode1/level18/cutters.h"
#include "levels/episode1/level18/objects.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The block: the last touch (12 bytes), the three boxes' swing times (a count and nine floats each), a number, two
// flags, the time of the beams' refresh and two flags.
constexpr int boxAStamps = 12, boxBStamps = 52, boxCStamps = 92, beamRefresh = 138;

TEST(Level18, ElementsKeepTheirPlacesInTheRegistryAndTheListsGoByNumber) {
    PlayedLevel level(18);
    PlayedLevel::expectRegistry(298, {{0, "fbl3"},
                                      {29, "empBigBallRightBoard.rightBoardCutter"},
                                      {212, "empLaserBoxB.bl1"},
                                      {252, "camMain"},
                                      {297, "note1"}});
    using namespace LevelBase18;
    EXPECT_EQ(blList[0]->name, "empLaserBoxB.bl1") << "by number, not by registration";
    EXPECT_EQ(fblList[0]->name, "fbl1");
    ASSERT_EQ(potList.size(), 6);
    EXPECT_EQ(potList[0]->name, "pot4");
    EXPECT_EQ(potList[5]->name, "pot27");
    EXPECT_EQ(LeftFrontBoardPassLockList.size(), 3) << "a list of its own beside leftFrontBoardPassList";
    EXPECT_EQ(leftFrontBoardPassList.size(), 2);
    EXPECT_EQ(smallBallBoardRightPassList.size(), 3);
}

// The beam lights the stones of a board only in their order, each once the one before has lit; a switch opens its
// lock; the plate behind the stones changes nothing; anything else that the level knows puts the board back, and
// shuts its lock again.
TEST(Level18, ABoardCountsItsStonesInOrderAndAnythingButItsPlatePutsItBack) {
    PlayedLevel level(18);
    using namespace LevelBase18;
    const Level18::LockTable locks{smallBallBoardRightPassLockList};
    const auto step = [&](ElementRef hit) {
        return Level18::handleCutterPuzzleNeo(hit, smallBallBoardRightPassList, smallBallBoardRightPassLockSwitchList,
                                              locks, startRightBoardCutter);
    };
    const ElementRef one = smallBallBoardRightPass1, two = smallBallBoardRightPass2, three = smallBallBoardRightPass3,
                     lock = smallBallBoardRightPassLock1;

    EXPECT_FALSE(step(two));
    EXPECT_LT(two->direction, 0) << "the second stone first is a wrong move";
    step(one);
    level.stage.run(0.3f);
    step(two);
    EXPECT_LT(one->direction, 0) << "the first had not lit yet";
    level.stage.run(0.6f);

    step(one);
    level.stage.run(0.6f);
    step(two);
    level.stage.run(0.6f);
    step(smallBallBoardRightPassLockSwitch1);
    EXPECT_GT(lock->direction, 0);
    EXPECT_FALSE(step(startRightBoardCutter));
    EXPECT_FALSE(step({})) << "on nothing";
    level.stage.run(1);
    EXPECT_EQ(two->current, 1);
    EXPECT_TRUE(step(three));
    EXPECT_TRUE(step(three)) << "as long as it stays there";

    EXPECT_FALSE(step(smallBallBoardRight));
    level.stage.run(1.1f);
    for (const ElementRef put : {one, two, three, lock}) EXPECT_EQ(put->current, 0) << put->name;
}

// The big right board's arms turn for ever: the board's reset leaves them turning.
TEST(Level18, TheTurningArmsOfTheBigRightBoardNeverStop) {
    PlayedLevel level(18);
    using namespace LevelBase18;
    const Level18::LockTable locks{bigBallBoardRightPassLockList};
    Level18::handleCutterPuzzleNeo(bigBallRightBoard, bigBallBoardRightPassList, {}, locks, rightBoardCutter);
    const ElementRef arm = bigBallBoardRightPassLock2;
    const float before = arm->current;
    level.stage.run(1);
    EXPECT_FLOAT_EQ(arm->direction, 0.25f);
    EXPECT_NEAR(arm->current, before + 0.25f - (before + 0.25f >= 1 ? 1 : 0), 0.02f);
}

// Let go of after a pull of 0.42 or more, an arm swings whole and its lamp lights within moments, and goes out for
// good within about 4.2 seconds; a weak pull barely swings it and its lamp never lights.
TEST(Level18, AStrongPullLightsALampForAFewSecondsAndAWeakOneNever) {
    PlayedLevel level(18);
    level.playUntil("SolveLightA1");
    level.play("look 3.3 0 over 1\n tap laserLeftPuzzleZoom");
    const ElementRef lamp = level["empLaserBoxA.a2"];
    const auto litWithin = [&](float seconds) {
        bool lit = false;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            level.stage.run(1.0f / 60);
            lit |= lamp->visible;
        }
        return lit;
    };
    level.play("drag al2 0.04 0 now");
    EXPECT_FALSE(litWithin(3));
    level.play("drag al2 -0.6 0 now");
    EXPECT_TRUE(litWithin(0.5f));
    level.stage.run(4);
    EXPECT_FALSE(litWithin(2)) << "the swing has died down";
}

// Box B alone opens no lid: B and C must show their patterns at one moment.
TEST(Level18, BoxBAloneOpensNoLid) {
    PlayedLevel level(18);
    level.playUntil("SolveLightBC");
    level.play("tap secondRoomZoom\n look -2.9 0 over 1\n tap rightRotLasersMachineZoom");
    level.play("drag bl4 0.6 0 now\n drag bl5 0.6 0 now\n drag bl6 0.6 0 now");
    level.stage.run(2);
    EXPECT_FALSE(wasStamped(level["lidMachineOne"]));
    level.play("drag cl2 -0.6 0 now\n drag cl5 -0.6 0 now\n drag cl8 -0.6 0 now");
    level.stage.run(2);
    EXPECT_TRUE(wasStamped(level["lidMachineOne"]));
    EXPECT_TRUE(wasStamped(level["lidMachineTwo"]));
}

// Box A's patterns count one after another, never two in one frame.
TEST(Level18, BoxAsStagesGoOneByOne) {
    PlayedLevel level(18);
    level.playThrough("SolveLightA1");
    EXPECT_TRUE(wasStamped(level["laserHitboxPuzzleOne"]));
    EXPECT_TRUE(isQuestOpen("SolveLightA2"));
    EXPECT_FALSE(wasStamped(level["laserHitboxPuzzleTwo"]));
}

// A swing time later than the present moment of the clock was written by another run of the game: it is taken as
// long past, so that the lamp does not start to swing by itself when the clock comes to it.
TEST(Level18, ALampOfAnEarlierRunStaysAtRestAfterARestore) {
    PlayedLevel level(18);
    level.stage.run(1);
    ASSERT_FALSE(level.refusesSaveWith(boxAStamps + 4, std::bit_cast<int>(2.0f)));
    const ElementRef lamp = level["empLaserBoxA.a1"];
    bool lit = false;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        level.stage.run(1.0f / 60);
        lit |= lamp->visible;
    }
    EXPECT_FALSE(lit);
    EXPECT_EQ(level["empLaserBoxA.al1"]->current, 0);
}

TEST(Level18, ADamagedBlockStartsTheLevelAfresh) {
    PlayedLevel level(18);
    level.playThrough("SolveSmallLeft");
    EXPECT_FALSE(level.refusesSaveWith(boxBStamps, 9));
    EXPECT_FALSE(isQuestOpen("SolveSmallLeft"));
    EXPECT_TRUE(level.refusesSaveWith(boxAStamps, 8)) << "a box of eight lamps";
    EXPECT_TRUE(level.refusesSaveWith(boxBStamps, 10));
    EXPECT_TRUE(level.refusesSaveWith(boxCStamps, -1));
    EXPECT_TRUE(level.refusesSaveWith(boxCStamps + 8, 0x7FC00000)) << "no number";
    EXPECT_TRUE(level.refusesSaveWith(beamRefresh, std::bit_cast<int>(-5.0f)));
    EXPECT_TRUE(isQuestOpen("SolveSmallLeft"));
    EXPECT_FALSE(level["ballLaserRight"]->visible);
}

// Saved with two stones lit and the lock open, the small right board comes back so, and its last stone finishes it.
TEST(Level18, ABoardHalfWayAlongItsPathSurvivesARestore) {
    PlayedLevel level(18);
    level.playUntil("SolveSmallRight");
    level.play("back to camTempleEnter\n tap smallBallRightZoom");
    level.play("look 2.613 0.1362 over 1\n look 0 -1.1836 over 1\n look -1.5748 -0.0438 over 1");
    ASSERT_EQ(level["smallBallBoardRightPassLock1"]->current, 1);
    level.resume();
    EXPECT_EQ(level["smallBallBoardRightPass2"]->current, 1);
    EXPECT_EQ(level["smallBallBoardRightPassLock1"]->current, 1);
    level.play("look 0 1.2022 over 1");
    EXPECT_FALSE(isQuestOpen("SolveSmallRight"));
    EXPECT_TRUE(wasStamped(level["doorFrontLeft"]));
}

// The eyes sound their detection only once a beam has found them.
TEST(Level18, AnEyeIsFirstStampedWhenABeamFindsIt) {
    PlayedLevel level(18);
    level.stage.run(2);
    EXPECT_FALSE(wasStamped(level["laserTargetLeftEye"]));
    EXPECT_FALSE(wasStamped(level["laserTargetRightEye"]));
    level.playThrough("SolveDual");
    EXPECT_TRUE(wasStamped(level["laserTargetLeftEye"]));
    EXPECT_TRUE(wasStamped(level["laserTargetRightEye"]));
}

// The keys lie out of reach from the lock's view. In the lock they glide to their nearest rest, the lower one on a
// tie; keys that pass the middle together without resting there leave the doors shut, and with the lever at its end
// they free the chest key.
TEST(Level18, TheKeysOpenTheDoorsOnlyRestingAtTheMiddle) {
    PlayedLevel level(18);
    level.playThrough("SolveLightBC");
    level.play("back to camSecondRoom\n tap secondRoomFrontLockZoom");
    level.tapDirectly("item_keyPickup1");
    EXPECT_FALSE(PlayedLevel::holds(0));
    level.play("back to camSecondRoom\n look -2.9 0 over 1\n tap rightRotLasersMachineZoom");

    level.playUntil("OpenDoor");
    level.play("back to camSecondRoom\n look 2 0 over 1\n tap laserLeftPuzzleMachineZoom\n drag lever3 -2.5 0");
    level.play("back to camSecondRoom\n tap secondRoomFrontLockZoom");
    level.play("use Key2 key1PlaceArea\n use Key1 key2PlaceArea");
    EXPECT_TRUE(level["keyPlaced1"]->visible) << "either key fits either slot";
    EXPECT_FALSE(level["key1PlaceArea"]->usable);
    level.play("drag keyPlaced1 0 -1.25");
    EXPECT_EQ(level["keyPlaced1"]->current, 0) << "from the middle of two rests, back to the lower";
    level.play("drag keyPlaced1 0 -5\n drag keyPlaced2 0 -5");
    EXPECT_FALSE(wasStamped(level["door2Left"]));
    EXPECT_TRUE(wasStamped(level["keyPickUpLid"]));
    level.play("drag keyPlaced1 0 2.5\n drag keyPlaced2 0 2.5");
    EXPECT_TRUE(wasStamped(level["door2Left"]));
    EXPECT_FALSE(isQuestOpen("OpenDoor"));
}

TEST(Level18, ARestoredOpenPortalHasItsParticles) {
    PlayedLevel level(18);
    EXPECT_FALSE(LevelBase::portalParticles->activeInHierarchy());
    level.playThrough("UseKey");
    EXPECT_TRUE(LevelBase::portalParticles->activeInHierarchy());
    level.resume();
    level.stage.run(0.1f);
    EXPECT_TRUE(LevelBase::portalParticles->activeInHierarchy());
    EXPECT_TRUE(level["portal"]->usable);
    EXPECT_FALSE(level["placeKey"]->usable);
}

}  // namespace
}  // namespace vellaro
