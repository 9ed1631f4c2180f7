#include "engine/level_base.h"
#include "levels/episode1/level81/objects.h"
#include "platform/core/math.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

enum Items { Penta, Hex, PortalKey };

bool portalParticlesShow() { return LevelBase::portalParticles && LevelBase::portalParticles->activeInHierarchy(); }

float apart(const PlayedLevel& level, std::string_view a, std::string_view b) {
    return distance(level[a]->gameObject->position(), level[b]->gameObject->position());
}

TEST(Level81, ElementsKeepTheirPlacesAndTheListsGoByNumber) {
    PlayedLevel level(81);
    PlayedLevel::expectRegistry(230, {{0, "ico"},
                                      {13, "rock1"},
                                      {63, "p3Base.empP3.p3CubeAnim1.empP3S9b"},
                                      {155, "p1Base.empP1.empP1Part4.p1Part4.p1Token"},
                                      {229, "pot6.pot6_4"}});
    using namespace LevelBase81;
    ASSERT_EQ(rockList.size(), 20);
    EXPECT_EQ(rockList[0], rock1) << "registered fourteenth, it still comes first";
    EXPECT_EQ(rockList[19], rock20);
    ASSERT_EQ(empP3SList.size(), 21);
    EXPECT_FALSE(contains(empP3SList.get(), empP3S9b.get()));
    EXPECT_EQ(potList.size(), 3);
    EXPECT_EQ(empP1SList[0], empP1S0);
}

// The sand gives the piece on the third tap: each tap before moves one heap aside.
TEST(Level81, ThreeTapsDigOutThePentagonalPiece) {
    PlayedLevel level(81);
    level.play("tap pentaPickup");
    EXPECT_TRUE(wasStamped(level["sand1"]));
    EXPECT_FALSE(wasStamped(level["sand2"]));
    level.play("tap pentaPickup");
    EXPECT_TRUE(wasStamped(level["sand2"]));
    EXPECT_TRUE(isQuestOpen("TakePenta"));
    EXPECT_FALSE(PlayedLevel::holds(Penta));
    level.play("tap pentaPickup");
    EXPECT_TRUE(PlayedLevel::holds(Penta));
    EXPECT_FALSE(isQuestOpen("TakePenta"));
}

// The ball is saved on its way through a dead end: restored, it rolls back to the junction and waits there, and the
// right buttons then take it on to the goal.
TEST(Level81, ABallSavedInADeadEndRollsBackAndWaits) {
    PlayedLevel level(81);
    level.playUntil("SolveCube1");
    level.play("tap p1Zoom\n tap p1b1\n wait 2");
    ASSERT_LT(apart(level, "p1Token", "empP1S3"), 0.1f) << "at the first junction";
    level.play("tap p1b1 now");
    level.stage.run(1.2f);
    ASSERT_GT(apart(level, "p1Token", "empP1S3"), 0.5f) << "in the dead end";
    level.resume();
    level.play("wait 3");
    EXPECT_LT(apart(level, "p1Token", "empP1S3"), 0.1f) << "back at the junction";
    level.play("wait 2");
    EXPECT_LT(apart(level, "p1Token", "empP1S3"), 0.1f) << "and waiting there";
    level.play("tap p1b2\n wait 3\n tap p1b1\n wait 3\n tap p1b2\n wait 3");
    EXPECT_FALSE(isQuestOpen("SolveCube1"));
    EXPECT_TRUE(wasStamped(level["temp1DoorOut"]));
}

// Only the portal key lights the fuse. A fuse saved while it burns goes on burning after the restore, and the charge
// blows the rocks off the third note once.
TEST(Level81, TheFuseBurnsOnAfterARestore) {
    PlayedLevel level(81);
    level.playThrough("SolveCube3andKey");
    level.play(
        "back to camTemple3\n back to camFork3\n back to camFork2\n back to camTemple2\n back to camHop3\n"
        "back to camHop2\n back to camHop1\n back to camFork1\n tap rocksZoom");
    level.play("select none\n tap ignite");
    EXPECT_FALSE(wasStamped(level["empTNTLine"])) << "a bare hand lights nothing";
    level.play("use PortalKey ignite now");
    level.stage.run(2);
    ASSERT_TRUE(wasStamped(level["empTNTLine"]));
    ASSERT_FALSE(wasStamped(level["rock1"]));
    level.resume();
    level.play("wait 6");
    EXPECT_TRUE(wasStamped(level["rock1"]));
    EXPECT_FALSE(level["dynamite"]->visible);
    EXPECT_GT(level["note3"]->current, 0.8f);
    EXPECT_FALSE(level["rocksZoom"]->usable);
    level.play("tap secretZoom\n note note3");
}

// The key placed, the portal is open and its particles show, also after a restore. A tap on the placed key takes it
// back and shuts the portal; placing it again opens the portal and solves nothing more.
TEST(Level81, ThePortalKeyGoesInAndComesBack) {
    PlayedLevel level(81);
    level.playThrough("PlacePortal");
    level.resume();
    EXPECT_TRUE(level["portal"]->usable);
    EXPECT_TRUE(portalParticlesShow());
    EXPECT_FALSE(level["portal"]->soundLoop.loaded) << "the gate hums, and no second hum over it";
    EXPECT_TRUE(level["portalGate"]->soundLoop.loaded);
    level.play("select none\n tap portalKeyHit");
    EXPECT_TRUE(PlayedLevel::holds(PortalKey));
    EXPECT_FALSE(level["portal"]->usable);
    EXPECT_FALSE(level["portalEnergy"]->visible);
    level.play("use PortalKey portalKeyHit");
    EXPECT_TRUE(level["portal"]->usable);
    EXPECT_TRUE(portalParticlesShow());
}

// The block: three tilts, the three cubes' records, their corner markers, then the flags and the fuse. A record whose
// paths, solution or corners are not the level's, or whose ball is off its paths, is refused and the level starts
// afresh.
TEST(Level81, ADamagedBlockStartsTheLevelAfresh) {
    PlayedLevel level(81);
    level.playUntil("SolveCube2");
    const Bytes block = level.savedBlock(484);
    EXPECT_EQ(PlayedLevel::int32At(block, 12), 9) << "the first cube's rows";
    EXPECT_EQ(PlayedLevel::int32At(block, 128), 4) << "its solution";
    EXPECT_EQ(PlayedLevel::int32At(block, 160), 9) << "the second cube's rows";
    EXPECT_EQ(PlayedLevel::int32At(block, 480), 6) << "the first cube's corners";

    EXPECT_TRUE(level.refusesSaveWith(16, 0)) << "a marker that is no marker";
    EXPECT_TRUE(level.refusesSaveWith(128, 5)) << "a fifth junction";
    EXPECT_TRUE(level.refusesSaveWith(132, 1)) << "another solution";
    EXPECT_TRUE(level.refusesSaveWith(148, 9)) << "a row past the last";
    EXPECT_TRUE(level.refusesSaveWith(152, 5)) << "a marker past the end of its row";
    EXPECT_TRUE(level.refusesSaveWith(480, 12)) << "too many corners";
    EXPECT_TRUE(level.refusesSaveWith(484, 0)) << "a corner that is no corner";
    // The flags are four bytes: moving, moving back, turning, solved.
    const int flags = PlayedLevel::int32At(block, 156);
    ASSERT_EQ(PlayedLevel::int32At(block, 148) % 2, 0) << "the first cube's ball rests on a row that leads on";
    EXPECT_TRUE(level.refusesSaveWith(156, flags | 0x100)) << "coming back out of a row that is no dead end";
}

}  // namespace
}  // namespace vellaro
