#include <bit>

#include "engine/camera_stack.h"
#include "engine/inventory.h"
#include "engine/level_base.h"
#include "levels/episode1/level16/objects.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped, LevelBase::stateSet;

enum Items { Puzzle2BridgeKey, RotButton1, RotButton2, Stick, BallPlacement, Ball, Key };

// The block: the flag of the first turning stone, the seven stands' arrays, the count on the third rod, then the two
// lists of waiting stones.
constexpr int rodCountOffset = 2549;
constexpr int emptyBlockSize = 2561;

Vector3 placeOf(ElementRef stone) { return stone->gameObject->localPosition(); }

// Standing at a stand's viewpoint, as though the way there were open.
void standAt(PlayedLevel& level, const char* viewpoint) {
    CameraControls::pushCamera(level[viewpoint]);
    level.stage.run(3);
}

// Every tested stone of the stand turned to no turn at all, and drawn out.
void answer(PlayedLevel& level, std::initializer_list<const char*> stones) {
    for (const char* stone : stones) {
        stateSet(level[stone], 0, true);
        level.tapDirectly(stone);
    }
}

TEST(Level16, ElementsKeepTheirPlacesInTheRegistryAndTheListsGoByNumber) {
    PlayedLevel level(16);
    PlayedLevel::expectRegistry(312, {{0, "note3"},
                                      {7, "note2"},
                                      {61, "rotParent.p9b2"},
                                      {73, "camMain"},
                                      {146, "standPuzzle4.p4b7"},
                                      {225, "standPuzzle1.Cube"},
                                      {238, "portalGate.portal"},
                                      {252, "note1"},
                                      {311, "pot9.pot9_3"}});
    using namespace LevelBase16;
    const struct {
        const Elements& list;
        int size;
        const char* first;
        const char* last;
    } lists[] = {
        {noteList, 3, "note1", "note3"},
        {potList, 14, "pot1", "pot14"},
        {standPuzzleList, 6, "standPuzzle1", "standPuzzle8"},
        {p9bList, 2, "rotParent.p9b1", "rotParent.p9b2"},
        {handleList, 3, "handle1", "handle3"},
        {stairsList, 1, "stairs2", "stairs2"},
        {p7bList, 22, "standPuzzle7.p7b1", "standPuzzle7.p7b25"},
        {rp8bList, 10, "standPuzzle8.rp8b2", "standPuzzle8.rp8b25"},
        {camActionPuzzleList, 2, "camActionPuzzle85", "camActionPuzzle87"},
    };
    for (const auto& [list, size, first, last] : lists) {
        ASSERT_EQ(list.size(), size) << first;
        EXPECT_EQ(list[0]->name, first);
        EXPECT_EQ(list[size - 1]->name, last);
    }
}

// A stone turns while it stands in; drawn out, it stops and settles on its nearest quarter, and a second tap puts it
// back in silently. A fixed stone never moves.
TEST(Level16, ATappedStoneSettlesOnAQuarterAndAFixedOneNeverMoves) {
    PlayedLevel level(16);
    standAt(level, "camPuzzle2");
    const ElementRef stone = level["p2b1"];
    const Vector3 rest = placeOf(stone);
    stateSet(stone, 0.3f, true);
    level.tapDirectly("p2b1");
    EXPECT_FLOAT_EQ(placeOf(stone).z, rest.z - 0.02f) << rest.x << " " << rest.y;
    level.stage.run(2);
    EXPECT_EQ(stone->current, 0.25f);
    level.tapDirectly("p2b1");
    EXPECT_EQ(placeOf(stone), rest);
    level.stage.run(0.5f);
    EXPECT_GT(stone->current, 0.25f) << "back in, it turns again";

    const ElementRef fixed = level["np2b14"];
    const Vector3 fixedRest = placeOf(fixed);
    const float fixedTurn = fixed->current;
    level.tapDirectly("np2b14");
    level.stage.run(1);
    EXPECT_EQ(placeOf(fixed), fixedRest);
    EXPECT_EQ(fixed->current, fixedTurn);
}

// Stand 4's answer with its "s" stones at a half turn opens the lid and frees the turning stones and the handles;
// one stone short of it does nothing.
TEST(Level16, AStandOpensWhenEveryTestedStoneIsOutAtAnAcceptedTurn) {
    PlayedLevel level(16);
    standAt(level, "camPuzzle4");
    answer(level, {"sp4b2", "sp4b3", "p4b4", "sp4b6", "p4b7", "np4b9", "p4b11", "np4b12", "sp4b14", "sp4b16", "p4b18",
                   "p4b19", "p4b21", "sp4b22"});
    level.stage.run(1);
    EXPECT_TRUE(isQuestOpen("SolveRot4")) << "p4b23 is still in";
    stateSet(level["sp4b2"], 0.5f, true);
    answer(level, {"p4b23"});
    level.stage.run(1);
    EXPECT_FALSE(isQuestOpen("SolveRot4"));
    level.stage.settle();
    EXPECT_TRUE(wasStamped(level["rotPuzzleHintLid"]));
    EXPECT_TRUE(level["item_rotButton1Pickup"]->usable);
    EXPECT_TRUE(level["handle2"]->usable);
}

// An "r" stone comes back in two seconds after it went out, and a save keeps the time it has left.
TEST(Level16, AReturningStoneComesBackOnTimeAcrossARestore) {
    PlayedLevel level(16);
    standAt(level, "camPuzzle8");
    const ElementRef stone = level["rp8b3"];
    const Vector3 rest = placeOf(stone);
    level.tapDirectly("rp8b3");
    level.stage.run(0.2f);
    EXPECT_NE(placeOf(stone), rest);
    EXPECT_EQ(PlayedLevel::int32At(level.savedBlock(emptyBlockSize + 20), emptyBlockSize - 4), 1);
    // Reopened without waiting for the level to come to rest, which it would only after the stone is back.
    level.stage.reopen();
    const ElementRef restored = level["rp8b3"];
    EXPECT_NE(placeOf(restored), rest) << "still out after the restore";
    level.stage.run(2);
    EXPECT_EQ(placeOf(restored), rest);
}

// A stone waiting to come out again is saved with its time left, its stone and where the stone rests: one that names
// no stone, or waits longer than a stone ever does, is refused.
TEST(Level16, AWaitingStoneOfADamagedSaveIsRefused) {
    const int entry = emptyBlockSize;
    const struct {
        int offset, value;
        bool refused;
        const char* why;
    } cases[] = {
        {entry + 4, 0, true, "a waiting thing that is no stone"},
        {entry, std::bit_cast<int>(30.0f), true, "longer to wait than a stone ever does"},
        {entry, std::bit_cast<int>(1.0f), false, "a second left"},
    };
    for (const auto& test : cases) {
        PlayedLevel level(16);
        standAt(level, "camPuzzle8");
        level.tapDirectly("rp8b3");
        level.stage.run(0.2f);
        ASSERT_EQ(PlayedLevel::int32At(level.savedBlock(emptyBlockSize + 20), emptyBlockSize - 4), 1);
        EXPECT_EQ(level.refusesSaveWith(test.offset, test.value), test.refused) << test.why;
    }
}

// The bridge to the last stand rises once both covers are open, whichever stand was solved last.
TEST(Level16, TheCoversOfStandsFiveAndSevenTogetherRaiseTheBridge) {
    PlayedLevel level(16);
    standAt(level, "camPuzzle7");
    answer(level, {"p7b1", "p7b2", "p7b3", "p7b4", "p7b7", "p7b8", "p7b9", "p7b10", "p7b11", "p7b14", "p7b15", "p7b16",
                   "p7b17", "p7b19", "p7b22", "p7b23"});
    level.stage.settle();
    EXPECT_FALSE(isQuestOpen("SolveRot7"));
    EXPECT_TRUE(level["item_ball"]->visible);
    EXPECT_FALSE(wasStamped(level["puzzle8Bridge"]));
    CameraControls::popCamera();
    level.stage.run(2);
    standAt(level, "camPuzzle5");
    // The two returning stones last: the stand counts only while they are still out.
    answer(level, {"p5b1", "p5b2", "sp5b5", "sp5b6", "p5b7", "sp5b9", "rp5b3", "rsp5b4"});
    level.stage.settle();
    EXPECT_FALSE(isQuestOpen("SolveRot5"));
    EXPECT_TRUE(wasStamped(level["puzzle8Bridge"]));
    EXPECT_TRUE(level["puzzle8Zoom"]->usable);
}

// Before, the third rod's setting counted while the stick was not on it, so the door could open on three rods and
// an empty groove.
TEST(Level16, TheDoorCountsTheThirdRodOnlyOnceTheStickIsOnIt) {
    PlayedLevel level(16);
    const auto setRods = [&](float a, float b, float c, float d) {
        stateSet(level["rod1"], a, true);
        stateSet(level["rod2"], b, true);
        stateSet(level["stickPlaced"], c, true);
        stateSet(level["rod4"], d, true);
        level.stage.run(1);
    };
    setRods(0.75f, 0.5f, 0.75f, 1);
    EXPECT_FALSE(wasStamped(level["portalDoor"]));
    EXPECT_TRUE(isQuestOpen("OpenPortalDoor"));

    CameraControls::takeItem(Stick, false, false);
    level.play("use Stick rod3");
    EXPECT_TRUE(level["stickPlaced"]->visible);
    setRods(1, 0.75f, 0.5f, 0.25f);
    EXPECT_TRUE(wasStamped(level["flap"]));
    EXPECT_TRUE(level["note3"]->usable);
    setRods(0.75f, 0.5f, 0.75f, 1);
    EXPECT_TRUE(wasStamped(level["portalDoor"]));
    EXPECT_FALSE(isQuestOpen("OpenPortalDoor"));
}

// Stick, cup and ball go on in that order; one out of turn stays in the inventory.
TEST(Level16, TheThirdRodTakesStickCupAndBallInTurn) {
    PlayedLevel level(16);
    for (const int item : {Stick, BallPlacement, Ball}) CameraControls::takeItem(item, false, false);
    level.play("use Ball rod3");
    EXPECT_TRUE(PlayedLevel::holds(Ball));
    level.play("use Stick rod3\n use BallPlacement rod3\n use Ball rod3");
    EXPECT_TRUE(level["ballPlaced"]->visible);
    EXPECT_FALSE(PlayedLevel::holds(Ball));
    level.stage.settle();
    EXPECT_EQ(CameraControls::getCurrentCamera(), level["camCloseUp"]);
    EXPECT_EQ(PlayedLevel::int32At(level.savedBlock(emptyBlockSize), rodCountOffset), 3);
}

// The particles of the open portal are no element, and no save knew of them.
TEST(Level16, ARestoredOpenPortalKeepsItsParticles) {
    PlayedLevel level(16);
    level.playThrough("UseKey");
    level.resume();
    EXPECT_TRUE(level["portal"]->usable);
    EXPECT_TRUE(LevelBase::portalParticles->activeInHierarchy());
}

TEST(Level16, TheBlockHasItsLengthAndADamagedOneStartsTheLevelAfresh) {
    PlayedLevel level(16);
    const Bytes block = level.savedBlock(emptyBlockSize);
    EXPECT_EQ(PlayedLevel::int32At(block, 1), 25) << "stand 1's stones";
    EXPECT_EQ(PlayedLevel::int32At(block, emptyBlockSize - 8), 0);
    const struct {
        int offset, value;
        const char* why;
    } damages[] = {
        {1, 24, "stand 1 with a stone short"},
        {5, 40, "stand 1's first stone another element"},
        {rodCountOffset, 4, "four things on the third rod"},
        {emptyBlockSize - 8, 500, "more waiting stones than there are stones"},
    };
    for (const auto& damage : damages) EXPECT_TRUE(level.refusesSaveWith(damage.offset, damage.value)) << damage.why;
    EXPECT_FALSE(level.refusesSaveWith(rodCountOffset, 2));
}

}  // namespace
}  // namespace vellaro
