#include "engine/camera_stack.h"
#include "engine/level_base.h"
#include "levels/episode1/level82/objects.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The block: flags and the lever's timer, the two puzzles' flags, the bridges out, the scrapes, each token's point and
// line, and the depth of the way back.
constexpr int bridgeCountAt = 7;
int placeAt(int side, int bridges) { return 19 + 4 * bridges + 8 * side; }
int lockAt(int bridges) { return 67 + 4 * bridges; }

bool portalParticlesShow() { return LevelBase::portalParticles && LevelBase::portalParticles->activeInHierarchy(); }

bool standsOn(const PlayedLevel& level, std::string_view token, std::string_view point) {
    return level[token]->gameObject->position() == level[point]->gameObject->position();
}

// The way onto the platform, and the lever turned on by one rest.
constexpr const char* toTheFirstTemple = R"(
  tap pTriangleZoom
  drag triangle1 0 2.2
  drag triangle2 -2.2 0
  tap midZoom
  wait 4
  turn handleGrab -0.2 about empHandle over 1)";

TEST(Level82, ElementsKeepTheirPlacesAndTheListsGoByNumber) {
    PlayedLevel level(82);
    PlayedLevel::expectRegistry(273, {{0, "ladderLeftTower"},
                                      {11, "pot24.pot24_3"},
                                      {142, "camMain"},
                                      {207, "temple1.portalGate.portal"},
                                      {257, "note3"},
                                      {272, "ladderRightTower"}});
    using namespace LevelBase82;
    EXPECT_EQ(potList[0], pot1) << "registered late, it still comes first";
    EXPECT_EQ(potList.size(), 14);
    ASSERT_EQ(empP2DownSList.size(), 14);
    EXPECT_EQ(empP2DownSList[1], empP2DownS3);
    EXPECT_EQ(empP3UpSList[5], empP3UpS7);
    EXPECT_EQ(pot_2_List.size(), 3);
    EXPECT_EQ(bridgeList[0], bridge0);
}

// The platform comes to rest facing the first temple, and its bridge runs out; the lever, held, pulls it back, and let
// go at the same rest it runs out again. The list of bridges out holds it once, however often it went.
TEST(Level82, ABridgeThatRunsOutAgainIsListedOnce) {
    PlayedLevel level(82);
    level.play(toTheFirstTemple);
    EXPECT_EQ(LevelBase::pickHotspotIndex(level["platform"], LevelBase::regularHotspots(6)), 1);
    EXPECT_EQ(level["bridge1"]->current, 1);
    level.play("hold handleGrab 1.5 now");
    EXPECT_EQ(level["bridge1"]->current, 0) << "held, the lever pulls the bridge back";
    level.play("wait 2");
    ASSERT_EQ(level["bridge1"]->current, 1);
    EXPECT_EQ(PlayedLevel::int32At(level.savedBlock(75), bridgeCountAt), 1);
}

// Saved while the bridge runs out, the level comes back on the platform with the way back shut; the bridge runs on, and
// the lever still pulls it back.
TEST(Level82, ABridgeSavedOnItsWayRunsOnAndTheLeverStillPullsItBack) {
    PlayedLevel level(82);
    level.play(R"(
  tap pTriangleZoom
  drag triangle1 0 2.2
  drag triangle2 -2.2 0
  tap midZoom
  wait 4
  turn handleGrab -0.2 about empHandle over 1 now)");
    level.resumeMidway("bridge1", 0.6f, 0.05f, 0.95f);
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camMid"]);
    EXPECT_EQ(CameraControls::cameraStackLockIndex, 3) << "back never leaves the platform";
    level.play("wait 2");
    EXPECT_EQ(level["bridge1"]->current, 1);
    level.play("hold handleGrab 1.5 now");
    EXPECT_EQ(level["bridge1"]->current, 0);
}

// Restored with its tokens moved, a board keeps them where they stand: the first release, even one on no token, leaves
// them there, and the board is then solved from there.
TEST(Level82, ARestoredBoardKeepsItsTokensAtTheFirstRelease) {
    PlayedLevel level(82);
    level.playUntil("Part1");
    level.play(R"(
  wait 4
  turn handleGrab -0.3 about empHandle over 2
  tap bridgeZoom
  tap temple3LadderZoom
  tap p2Zoom
  drag p2TokenUp 0.75 0
  drag p2TokenUp 0 -0.75)");
    ASSERT_TRUE(standsOn(level, "p2TokenUp", "empP2UpS7"));
    level.resume();
    level.play("look 0.5 0");
    EXPECT_TRUE(standsOn(level, "p2TokenUp", "empP2UpS7"));
    EXPECT_TRUE(standsOn(level, "p2TokenDown", "empP2DownS16"));
    level.play(R"(
  drag p2TokenUp 0 -0.75
  drag p2TokenUp 0.75 0
  drag p2TokenDown 0 0.75
  drag p2TokenDown 0 0.75
  drag p2TokenUp -0.75 0
  drag p2TokenDown -0.75 0)");
    EXPECT_TRUE(wasStamped(level["p2Base"]));
    EXPECT_FALSE(level["p2TokenUp"]->usable);
}

// The maze's token stops at each gap whose piece is missing.
TEST(Level82, TheMazeTokenStopsAtTheFirstOpenGap) {
    PlayedLevel level(82);
    level.playUntil("PortalKey");
    level.play(R"(
  back to camTemple2Inside
  tap temple2DoorZoom
  tap pDragZoom
  drag pDragToken 0 -1.9)");
    EXPECT_FLOAT_EQ(level["pDragToken"]->current, 0.077f);
    level.play(R"(
  use ItemPiece1 pDragPlace1
  use ItemPiece2 pDragPlace2
  drag pDragToken 0 -1 1.55 0 0 1.45 2.05 0 0 -3.85 -3.8 0)");
    EXPECT_FLOAT_EQ(level["pDragToken"]->current, 0.81f);
    EXPECT_FALSE(wasStamped(level["pDragDoor"]));
    EXPECT_TRUE(isQuestOpen("PortalKey"));
}

// With the key in, the portal is open and its particles show, also after a restore.
TEST(Level82, ThePortalStaysOpenAfterARestore) {
    PlayedLevel level(82);
    level.playThrough("PlaceKey");
    level.resume();
    EXPECT_TRUE(level["portal"]->usable);
    EXPECT_TRUE(portalParticlesShow());
    EXPECT_FALSE(level["portal"]->soundLoop.loaded) << "the gate hums, and no second hum over it";
    EXPECT_EQ(level["portalKeyPlaced"]->direction, 1) << "the key sinks in in a second";
    EXPECT_TRUE(level["portalGate"]->soundLoop.loaded);
}

TEST(Level82, ADamagedBlockStartsTheLevelAfresh) {
    PlayedLevel level(82);
    level.play(toTheFirstTemple);
    const Bytes block = level.savedBlock(75);
    ASSERT_EQ(PlayedLevel::int32At(block, bridgeCountAt), 1);
    EXPECT_EQ(PlayedLevel::int32At(block, bridgeCountAt + 4), 183) << "bridge1's place in the registry";
    EXPECT_EQ(PlayedLevel::int32At(block, lockAt(1)), 3);

    EXPECT_TRUE(level.refusesSaveWith(bridgeCountAt + 4, 142)) << "a viewpoint for a bridge";
    // Refused, the level has started afresh, with the gate shut and no bridge out.
    EXPECT_TRUE(isQuestOpen("SolveDoor1"));
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camMain"]);
    EXPECT_TRUE(level.refusesSaveWith(bridgeCountAt, -1)) << "a negative count of bridges";
    EXPECT_TRUE(level.refusesSaveWith(placeAt(2, 0), 13)) << "a point past the last";
    EXPECT_TRUE(level.refusesSaveWith({{placeAt(3, 0), -1}, {placeAt(3, 0) + 4, 17}})) << "a line past the last";
    EXPECT_TRUE(level.refusesSaveWith(placeAt(0, 0), -1)) << "a token on neither a point nor a line";
    EXPECT_TRUE(level.refusesSaveWith(placeAt(5, 0) + 4, 0)) << "a token on both";
    EXPECT_TRUE(level.refusesSaveWith(lockAt(0), -1)) << "a negative depth of the way back";
    EXPECT_FALSE(level.refusesSaveWith({{placeAt(3, 0), -1}, {placeAt(3, 0) + 4, 16}})) << "a token on its last line";
}

}  // namespace
}  // namespace vellaro
