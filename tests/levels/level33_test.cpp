#include <algorithm>

#include "engine/inventory.h"
#include "engine/level_base.h"
#include "levels/episode2/level33/script.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level33::state;
using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The places in the block: the key slots, the exchange's two tiles, poses and clock, the three arrangements with the
// fixed flags, and the four values that nothing reads.
constexpr int slots = 0, firstTile = 20, secondTile = 24, front = 84, left = 104, leftFixed = 144, right = 157,
              rightFixed = 197, clock = 217, blockSize = 221;
// The index of no element: the first free slot of the registry.
constexpr int none = 212;
// Registry indices of some tiles.
constexpr int midPuzzle2 = 24, midPuzzle1 = 27, camMain = 17;

bool active(std::string_view name) { return GameObject::find(name) && GameObject::find(name)->activeInHierarchy(); }

// Turns a ball as its crane does: about the vertical, at its tilt.
void aim(PlayedLevel& level, const char* ball, float yaw) {
    level[ball]->gameObject->setEulerAngles({270, yaw, 0});
    CameraControls::invalidateLaserCache();
}

constexpr const char* toFrontBoard = "tap templeFrontZoom";

TEST(Level33, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(33);
    PlayedLevel::expectRegistry(212, {{0, "item_wheelTriPlace"},
                                      {1, "hitter2"},
                                      {camMain, "camMain"},
                                      {midPuzzle1, "empDoorYard.doorYard.empTriTutorial.midPuzzle1"},
                                      {168, "note3"},
                                      {211, "hitter1"}});
    using namespace LevelBase33;
    EXPECT_EQ(hitterList[0]->name, "hitter1");
    EXPECT_EQ(hitterList[1]->name, "hitter2");
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(RightPuzzleList[i]->name,
                  "empRightGate.RightGate.empTriPuzzleHard.RightPuzzle" + std::to_string(i + 1));
        EXPECT_EQ(LeftPuzzleList[i]->name, "empLeftGate.LeftGate.empTriPuzzleEasy.LeftPuzzle" + std::to_string(i + 1));
    }
    EXPECT_EQ(potList.size(), 11);
    EXPECT_EQ(potList[0]->name, "pot3");
    EXPECT_EQ(potList[10]->name, "pot88") << "jars go by their numbers";
    ASSERT_EQ(pot35_List.size(), 4);
    EXPECT_EQ(pot35_List[3]->name, "pot36.pot35_4");
    ASSERT_EQ(ballbhitframeList.size(), 1);
    EXPECT_EQ(ballbhitframeList[0]->name, "ballbhitframe1");
    EXPECT_EQ(item_laserKeyList.size(), 4);
    EXPECT_EQ(item_laserKeyPlacedList.size(), 4);
}

// The aims that the level's answers take: each within its ball's turn, and each beam's first hit its target, across its
// notch on the dial too.
TEST(Level33, EachBeamReachesItsTargetWithinItsBallsTurnAndNothingStandsBetween) {
    PlayedLevel level(33);
    state.laserKeySlots = {1, 1, 1, 1};
    const struct {
        const char *ball, *laser, *target;
        float yaw, low, high;
    } aims[] = {
        {"ballA", "ballALaser", "ballAHit", 260, 125, 280},
        {"ballA", "ballALaser", "ballBHitLeft", 131.5f, 125, 280},
        {"ballC", "ballCLaser", "ballBHitRight", 103.5f, 47, 250},
        {"ballA", "ballALaser", "ballDHitLeft", 224, 125, 280},
        {"ballC", "ballCLaser", "ballDHitRight", 240.6f, 47, 250},
        {"ballB", "ballBLaser", "ballCHitLeft", 301, 110, 312},
        {"ballD", "ballDLaser", "ballCHitRight", 73, 65, 232},
        {"ballD", "ballDLaser", "ballMiddleHit1", 88, 65, 232},
        {"ballA", "ballALaser", "ballMiddleHit4", 172.8f, 125, 280},
        {"ballB", "ballBLaser", "ballMiddleHit2", 268, 110, 312},
        {"ballC", "ballCLaser", "ballMiddleHit3", 187.1f, 47, 250},
        {"ballA", "ballALaser", "ballB.ballBcollider", 127, 125, 280},
        {"ballB", "ballBLaser", "ballA.ballAcollider", 307, 110, 312},
        {"ballC", "ballCLaser", "ballD.ballDcollider", 247, 47, 250},
        {"ballD", "ballDLaser", "ballC.ballCcollider", 67, 65, 232},
    };
    for (const auto& each : aims) {
        EXPECT_TRUE(each.low <= each.yaw && each.yaw <= each.high) << each.target;
        // A post's notch on the dial is nearly as wide as its ring, so the beam counts anywhere in it; the middle
        // ball's targets and the balls themselves are smaller.
        const bool post = std::string_view(each.target).find("Middle") == std::string_view::npos &&
                          std::string_view(each.target).find("collider") == std::string_view::npos;
        const float edge = post ? 1.5f : 0.5f;
        for (const float slip : {-edge, 0.0f, edge}) {
            aim(level, each.ball, each.yaw + slip);
            level.stage.run(0.05f);
            const ElementRef hit = level[each.laser]->laserHit;
            EXPECT_EQ(hit ? hit->name : "nothing", each.target) << each.ball << " at " << each.yaw + slip;
        }
    }
}

// Over every ball's whole turn a beam ends on a target, a ball, a wall or the sky, never on a jar that stands in its
// way, and wherever it would pass into the temple, the temple's walls stop it.
TEST(Level33, NoJarStopsABeamAnywhereInItsBallsTurnAndTheTempleWallsDo) {
    PlayedLevel level(33);
    state.laserKeySlots = {1, 1, 1, 1};
    const struct {
        const char *ball, *laser;
        float low, high;
    } sweeps[] = {{"ballA", "ballALaser", 125, 280},
                  {"ballB", "ballBLaser", 110, 312},
                  {"ballC", "ballCLaser", 47, 250},
                  {"ballD", "ballDLaser", 65, 232}};
    for (const auto& each : sweeps) {
        for (float yaw = each.low; yaw <= each.high; yaw += 0.25f) {
            aim(level, each.ball, yaw);
            level.stage.run(1.0f / 60);
            const ElementRef hit = level[each.laser]->laserHit;
            ASSERT_FALSE(hit && hit->name.starts_with("pot"))
                << each.ball << " at " << yaw << " stops on " << hit->name;
        }
    }
    aim(level, "ballA", 250);
    level.stage.run(1.0f / 60);
    const Element& sun = *level["ballALaser"];
    EXPECT_LT(sun.gameObject->localScale().x * 100, 40) << "the sun's beam at its start ends on the temple's front";
}

// The crane holds each ball at its tilt and within its turn, so a laser keeps to the yard's level.
TEST(Level33, TheBallsStandAtTheirTiltWithinTheTurnsOfTheirCranes) {
    PlayedLevel level(33);
    const struct {
        const char *ball, *view;
    } balls[] = {{"ballA", "camBallA"}, {"ballB", "camBallB"}, {"ballC", "camBallC"}, {"ballD", "camBallD"}};
    for (const auto& [ball, view] : balls) {
        const Vector3 angles = level[ball]->gameObject->eulerAngles();
        const Element& viewpoint = *level[view];
        EXPECT_EQ(viewpoint.cameraCrane, level[ball]);
        EXPECT_NEAR(angles.x, 270, 0.01f) << ball;
        EXPECT_TRUE(viewpoint.cameraMinX <= angles.y && angles.y <= viewpoint.cameraMaxX) << ball << " at " << angles.y;
        EXPECT_NEAR(level[std::string(ball) + "Laser"]->gameObject->right().y, 0, 1e-4f) << ball;
    }
}

TEST(Level33, TheLasersFollowTheirKeySlotsAndAKeyTakenBackDarkensThem) {
    PlayedLevel level(33);
    const auto burning = [&] {
        std::string lit;
        for (const char* laser : {"ballALaser", "ballBLaser", "ballCLaser", "ballDLaser"})
            lit += level[laser]->visible ? laser[4] : '-';
        return lit;
    };
    EXPECT_EQ(burning(), "A---") << "the start key sits in the second slot";
    level.play("tap laserKeySlot2");
    EXPECT_EQ(state.laserKeySlots[1], -1);
    EXPECT_TRUE(PlayedLevel::holds(Level33::Laser_Key));
    EXPECT_EQ(burning(), "----");
    level.play("use Laser_Key laserKeySlot3");
    EXPECT_EQ(burning(), "--C-");
    // With a key selected, a filled slot keeps its key.
    state.laserKeySlots[0] = 1;
    level.stage.run(0.1f);
    EXPECT_EQ(burning(), "--C-") << "D needs the fourth slot too";
    state.laserKeySlots[3] = 1;
    level.stage.run(0.1f);
    EXPECT_EQ(burning(), "--CD");
}

// A lid rises while its beams hold it and sinks when they let go; only the top opens it for good.
TEST(Level33, ALidNotYetAtItsTopSinksWhenItsBeamGoesAndOpensForGoodAtTheTop) {
    PlayedLevel level(33);
    aim(level, "ballA", 260);
    level.stage.run(0.6f);
    const float risen = level["ballALid"]->current;
    EXPECT_GT(risen, 0.3f);
    EXPECT_FALSE(level["item_laserKey4"]->usable);
    aim(level, "ballA", 200);
    level.stage.run(0.4f);
    EXPECT_LT(level["ballALid"]->current, risen);
    EXPECT_FALSE(wasStamped(level["ballALid"]));
    aim(level, "ballA", 260);
    level.stage.run(1.6f);
    EXPECT_TRUE(wasStamped(level["ballALid"]));
    EXPECT_TRUE(level["item_laserKey4"]->usable);
    aim(level, "ballA", 200);
    level.stage.run(1);
    EXPECT_EQ(level["ballALid"]->current, 1) << "an opened lid stays open";
}

// The secret needs B on A, A on B, D on C and C on D at once.
TEST(Level33, TheFourBallsFacingInPairsOpenTheThirdNotesCasket) {
    PlayedLevel level(33);
    state.laserKeySlots = {1, 1, 1, 1};
    aim(level, "ballA", 127);
    aim(level, "ballB", 307);
    aim(level, "ballC", 247);
    level.stage.run(1);
    EXPECT_FALSE(wasStamped(level["note3Lid"])) << "D is not yet on C";
    aim(level, "ballD", 67);
    level.stage.run(1);
    EXPECT_TRUE(wasStamped(level["note3Lid"]));
    EXPECT_TRUE(level["note3"]->usable);
}

TEST(Level33, TheBoardsTakeTheirAcceptedArrangementsOnly) {
    using namespace Level33;
    const struct {
        Arrangement current;
        const Arrangements& correct;
        bool solved;
    } cases[] = {
        {{0, 1, 2, 3}, midPuzzleCorrect, true},
        {{3, 1, 2, 0}, midPuzzleCorrect, true},
        {{0, 2, 1, 3}, midPuzzleCorrect, false},
        {{3, 2, 0, 1}, midPuzzleCorrect, false},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8}, leftPuzzleCorrect, true},
        {{8, 1, 2, 3, 4, 5, 6, 7, 0}, leftPuzzleCorrect, false},
        {{8, 1, 2, 3, 4, 5, 6, 7, 0}, rightPuzzleCorrect, true},
        {{0, 1, 2, 3, 4, 5, 6, 8, 7}, rightPuzzleCorrect, false},
        {{0, 1, 2, 3}, {}, false},
    };
    for (const auto& each : cases) EXPECT_EQ(CheckTrianglePuzzle(each.current, each.correct), each.solved);
}

// Two picks exchange two tiles: they fly to each other's place, the second lifting twice as far, and land exactly
// there.
TEST(Level33, TwoPickedTilesExchangePlacesAndLandExactlyOnEachOthers) {
    PlayedLevel level(33);
    level.play(toFrontBoard);
    GameObject& first = *level["midPuzzle1"]->gameObject;
    GameObject& second = *level["midPuzzle3"]->gameObject;
    const Vector3 firstAt = first.position(), secondAt = second.position();
    const Quaternion secondTurn = second.rotation();
    level.play("tap midPuzzle1");
    EXPECT_EQ(state.firstTriangle, level["midPuzzle1"]);
    level.play("tap midPuzzle1");
    EXPECT_FALSE(state.secondTriangle) << "tapping the picked tile again keeps it picked";
    level.tapDirectly("midPuzzle3");
    ASSERT_TRUE(state.secondTriangle);
    // A tap while the two fly changes nothing.
    level.tapDirectly("midPuzzle2");
    float firstLift = 0, secondLift = 0;
    while (state.secondTriangle) {
        level.stage.step();
        firstLift = std::max(firstLift, firstAt.z - first.position().z);
        secondLift = std::max(secondLift, secondAt.z - second.position().z);
    }
    EXPECT_NEAR(firstLift, 0.5f, 0.05f);
    EXPECT_NEAR(secondLift, 1.0f, 0.05f);
    EXPECT_EQ(first.position(), secondAt);
    EXPECT_EQ(second.position(), firstAt);
    EXPECT_EQ(first.rotation(), secondTurn);
    EXPECT_EQ(state.midPuzzleCurrent, (Level33::Arrangement{0, 2, 3, 1}));
}

// Fixed tiles take no pick, and a solved board's tiles take none either.
TEST(Level33, FixedTilesAndTheTilesOfASolvedBoardCannotBePicked) {
    PlayedLevel level(33);
    for (const char* fixed : {"LeftPuzzle2", "LeftPuzzle4", "LeftPuzzle7", "RightPuzzle2", "RightPuzzle4"}) {
        level.tapDirectly(fixed);
        EXPECT_FALSE(state.firstTriangle) << fixed;
    }
    level.playThrough("SolveTrianglesFront");
    level.tapDirectly("midPuzzle2");
    EXPECT_FALSE(state.firstTriangle);
}

// A pick waits on its board; a tile of another board, should one be reached meanwhile, takes the pick over, and no
// arrangement changes.
TEST(Level33, ATileOfAnotherBoardTakesThePendingPickOver) {
    PlayedLevel level(33);
    level.play(toFrontBoard);
    level.play("tap midPuzzle2");
    const Level33::Arrangement front = state.midPuzzleCurrent, rightBoard = state.rightPuzzleCurrent;
    level.tapDirectly("RightPuzzle1");
    EXPECT_EQ(state.firstTriangle, level["RightPuzzle1"]);
    EXPECT_FALSE(state.secondTriangle);
    EXPECT_EQ(state.midPuzzleCurrent, front);
    EXPECT_EQ(state.rightPuzzleCurrent, rightBoard);
    level.stage.run(0.3f);
    EXPECT_EQ(level["midPuzzle2"]->current, 0) << "the first pick is let go";
    EXPECT_EQ(level["RightPuzzle1"]->current, 1);
}

TEST(Level33, APickIsDroppedOnceTheViewLeavesTheBoards) {
    PlayedLevel level(33);
    level.play(std::string(toFrontBoard) + "\n tap midPuzzle2\n back");
    EXPECT_FALSE(state.firstTriangle);
    EXPECT_EQ(level["midPuzzle2"]->current, 0);
    level.play(toFrontBoard);
    EXPECT_FALSE(state.firstTriangle) << "nothing is picked on coming back";
}

// A new play begins with nothing picked and no exchange, whatever the last one left.
TEST(Level33, ANewPlayStartsWithNoPickAndNoExchange) {
    {
        PlayedLevel level(33);
        level.play(std::string(toFrontBoard) + "\n tap midPuzzle2");
        level.tapDirectly("midPuzzle4");
        ASSERT_TRUE(state.secondTriangle);
    }
    PlayedLevel level(33);
    EXPECT_FALSE(state.firstTriangle);
    EXPECT_FALSE(state.secondTriangle);
    EXPECT_EQ(state.swapTrianglesTime, 0);
    level.play(std::string(toFrontBoard) + "\n tap midPuzzle2 midPuzzle4");
    EXPECT_EQ(state.midPuzzleCurrent, (Level33::Arrangement{3, 1, 0, 2}));
}

TEST(Level33, AFreshBlockHoldsTheStartKeyAndTheScrambledBoards) {
    PlayedLevel level(33);
    const Bytes block = level.savedBlock(blockSize);
    const struct {
        int offset, value;
    } expected[] = {{slots, 4},         {slots + 4, -1}, {slots + 8, 1}, {slots + 16, -1}, {firstTile, none},
                    {secondTile, none}, {front, 4},      {front + 4, 3}, {front + 16, 1},  {left, 9},
                    {left + 4, 8},      {left + 36, 5},  {leftFixed, 9}, {right, 9},       {right + 4, 7},
                    {right + 36, 5},    {rightFixed, 9}};
    for (const auto& each : expected) EXPECT_EQ(PlayedLevel::int32At(block, each.offset), each.value) << each.offset;
    EXPECT_EQ(block[leftFixed + 4 + 1], 1);
    EXPECT_EQ(block[leftFixed + 4 + 6], 1);
    EXPECT_EQ(block[rightFixed + 4 + 3], 1);
    EXPECT_EQ(block[rightFixed + 4 + 4], 0);
}

// Slots hold a key or none, a pick is a tile, an exchange has a first tile, an arrangement sets each tile on one home
// place and leaves the fixed ones on theirs, and every array has the length that the boards have.
TEST(Level33, ValuesOutOfTheirRangesMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> patches;
        bool refused;
    } cases[] = {
        {"an emptied slot", {{slots + 8, -1}}, false},
        {"a slot of neither", {{slots + 4, 0}}, true},
        {"three slots", {{slots, 3}}, true},
        {"a tile picked", {{firstTile, midPuzzle1}}, false},
        {"a viewpoint picked", {{firstTile, camMain}}, true},
        {"an exchange without its first tile", {{secondTile, midPuzzle1}}, true},
        {"an exchange on one board", {{firstTile, midPuzzle1}, {secondTile, midPuzzle2}}, false},
        {"a tile exchanged with itself", {{firstTile, midPuzzle1}, {secondTile, midPuzzle1}}, true},
        {"a front board in order", {{front + 4, 0}, {front + 8, 1}, {front + 12, 2}, {front + 16, 3}}, false},
        {"a home place past the board", {{front + 4, 4}}, true},
        {"two tiles on one place", {{front + 4, 2}}, true},
        {"a fixed tile moved", {{left + 4, 1}, {left + 8, 8}}, true},
        {"a fixed tile let go", {{leftFixed + 4, 0}}, true},
        {"a right board of eight", {{right, 8}}, true},
        {"a running clock", {{firstTile, midPuzzle1}, {secondTile, midPuzzle2}, {clock, 0x3f000000}}, false},
        {"a clock past its end", {{firstTile, midPuzzle1}, {secondTile, midPuzzle2}, {clock, 0x40000000}}, true},
    };
    for (const auto& each : cases) {
        PlayedLevel level(33);
        EXPECT_EQ(level.refusesSaveWith(each.patches), each.refused) << each.what;
    }
}

// A restored exchange goes on from its clock and ends on the board.
TEST(Level33, ARestoredExchangeEndsWhereItWasGoing) {
    PlayedLevel level(33);
    level.play(std::string(toFrontBoard) + "\n tap midPuzzle2");
    const Vector3 target = level["midPuzzle4"]->gameObject->position();
    level.tapDirectly("midPuzzle4");
    level.stage.run(0.2f);
    level.resume();
    EXPECT_FALSE(state.secondTriangle);
    EXPECT_EQ(level["midPuzzle2"]->gameObject->position(), target);
    EXPECT_EQ(state.midPuzzleCurrent, (Level33::Arrangement{3, 1, 0, 2}));
}

TEST(Level33, ARestoredGateWithItsKeyInIsLitAndOpen) {
    PlayedLevel level(33);
    EXPECT_FALSE(active("portalV3Effect"));
    level.playThrough("UsePortalKey");
    level.resume();
    EXPECT_TRUE(active("portalV3Effect"));
    for (const char* shown : {"item_portalKeyPlaced", "prednji", "zadnji"}) EXPECT_TRUE(level[shown]->visible) << shown;
    EXPECT_TRUE(level["Portal"]->usable);
}

// Let go of at 0.4 or below, the middle door stays where it was and can be pushed again; past it, it opens by itself.
TEST(Level33, TheMiddleDoorOpensOnlyOnceLetGoOfPastItsMark) {
    PlayedLevel level(33);
    level.playUntil("OpenPortalDoor");
    level.play(
        "back to camMain\n tap templeEnterZoom\n look -9/2 0\n tap templeDoorMiddleZoom\n drag CenterGate 0 -0.7");
    level.stage.run(1);
    EXPECT_TRUE(isQuestOpen("OpenPortalDoor"));
    EXPECT_NEAR(level["CenterGate"]->current, 0.35f, 1e-4f);
    level.play("drag CenterGate 0 -0.2");
    EXPECT_FALSE(isQuestOpen("OpenPortalDoor"));
    level.stage.run(1);
    EXPECT_EQ(level["CenterGate"]->current, 1);
    EXPECT_FALSE(level["CenterGate"]->usable);
    EXPECT_TRUE(level["gateZoom"]->visible);
}

// Either wheel fits either socket; the second to go in opens the box.
TEST(Level33, EitherWheelGoesIntoEitherSocketAndTheSecondOpensTheBox) {
    PlayedLevel level(33);
    level.playUntil("GetQuarter3");
    level.play("tap templeDoorRightInsideZoom\n use Item_PuzzleKey2 hitter1");
    EXPECT_TRUE(level["item_wheelSquarePlace"]->visible) << "the first socket shows the square wheel";
    EXPECT_FALSE(level["hitter1"]->usable);
    EXPECT_FALSE(wasStamped(level["rightInsideBoxLid"]));
    level.play("use Item_PuzzleKey1 hitter2");
    EXPECT_TRUE(wasStamped(level["rightInsideBoxLid"]));
    EXPECT_TRUE(level["item_laserKey3"]->usable);
}

// With no room left, a tap on the left room's key closes its quest and leaves the key; a later tap with room takes it.
TEST(Level33, APickUpWithTheInventoryFullClosesItsQuestAndStays) {
    PlayedLevel level(33);
    level.playUntil("GetLeftRoomKey");
    // The key of ball A's lid powers C; A and C then hold up B's lid.
    level.play("back to camMain\n use Laser_Key laserKeySlot3");
    aim(level, "ballA", 131.5f);
    aim(level, "ballC", 103.5f);
    level.stage.run(2);
    level.play("tap ballBZoom\n tap ballBFrontZoom");
    for (int slot = 0; slot < 6; ++slot) {
        if (!CameraControls::inventory[slot]) CameraControls::takeItem(Level33::Item_PuzzleKey1, false, false);
    }
    level.play("tap item_keyPickup");
    EXPECT_FALSE(isQuestOpen("GetLeftRoomKey"));
    EXPECT_TRUE(level["item_keyPickup"]->visible);
    CameraControls::inventory[5] = {};
    level.play("tap item_keyPickup");
    EXPECT_TRUE(PlayedLevel::holds(Level33::Item_Key));
}

}  // namespace
}  // namespace vellaro
