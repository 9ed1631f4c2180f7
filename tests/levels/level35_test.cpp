#include "engine/level_base.h"
#include "levels/episode2/level35/jigsaw_boards.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The places in the block: the two starts of four, the ivy, the viewpoint, the selection, the three boards' flags of
// 4, 10 and 6, the last crossing, the unused float and the two flags of the circles.
constexpr int rightStart = 0, middleStart = 20, ivy = 40, viewpoint = 44, firstPoint = 60, firstIndex = 68,
              secondIndex = 72, leftFlags = 76, middleFlags = 96, rightFlags = 140, circles = 184, blockSize = 190;

bool active(std::string_view name) { return GameObject::find(name) && GameObject::find(name)->activeInHierarchy(); }

bool playing(std::string_view path) {
    const ObjectRef object = GameObject::find(path);
    return object && object->get<ParticleSystem>()->isPlaying();
}

// The lines drawn on a board.
int lines(const List<ObjectRef>& board) { return board.size(); }

constexpr const char* toRightConnectBoard = "back to camTempleLeftEnter\n look -2.5 0\n tap templeLeftRightPuzzleZoom";
constexpr const char* toMiddleConnectBoard = "back to camTempleLeftEnter\n tap templeLeftMiddlePuzzleZoom";
constexpr const char* toRightJigsawBoard = "back to camTempleRightEnter\n look -2.5 0\n tap templeRightRightPuzzleZoom";

TEST(Level35, ElementsKeepTheirPlacesInTheRegistryAndTheListsTakeTheNumberedNames) {
    PlayedLevel level(35);
    PlayedLevel::expectRegistry(246, {{0, "noteRock"},
                                      {86, "empPuzzleJigRight.puzzleJigRight4"},
                                      {89, "empPuzzleJigRight.puzzleJigRight2"},
                                      {102, "empButtonsMiddle_BottomMiddle.buttonsMiddle10"},
                                      {103, "buttonsLeft3"},
                                      {105, "empButtonsMiddle_TopLeft.buttonsMiddle1"},
                                      {207, "portalKeyHit"},
                                      {213, "pot3_1"},
                                      {245, "pot18.pot18_3"}});

    using namespace LevelBase35;
    EXPECT_EQ(puzzleJigRightList[0]->name, "empPuzzleJigRight.puzzleJigRight1");
    EXPECT_EQ(puzzleJigMiddleList[3]->name, "emppuzzleJigMiddle.puzzleJigMiddle4");
    EXPECT_EQ(buttonsMiddleList[9]->name, "empButtonsMiddle_BottomMiddle.buttonsMiddle10");
    EXPECT_EQ(buttonsLeftList[2]->name, "buttonsLeft3");
    EXPECT_EQ(potList.size(), 8);
    EXPECT_EQ(potList[1]->name, "pot18") << "jars go by their numbers";
    EXPECT_EQ(pot3_List.size(), 1);
    for (const auto& [list, only] : {std::pair{&templeLeft_LaserRearList, "templeLeft_LaserRear2"},
                                     {&camTempleRightActionList, "camTempleRightAction2"},
                                     {&templeMiddleZoomList, "templeMiddleZoom2"}}) {
        ASSERT_EQ(list->size(), 1) << only;
        EXPECT_EQ((*list)[0]->name, only);
    }
}

TEST(Level35, AFreshBlockHoldsTheStartsAndNothingJoined) {
    PlayedLevel level(35);
    const Bytes block = level.savedBlock(blockSize);
    const struct {
        int offset, value;
    } expected[] = {{rightStart, 4},  {rightStart + 4, 1},  {rightStart + 8, 3},   {rightStart + 16, 2},
                    {middleStart, 4}, {middleStart + 4, 3}, {middleStart + 16, 2}, {ivy, 0},
                    {viewpoint, 194}, {firstPoint, 246},    {firstIndex, -1},      {secondIndex, -1},
                    {leftFlags, 4},   {middleFlags, 10},    {rightFlags, 6},       {circles, 2}};
    for (const auto& each : expected) EXPECT_EQ(PlayedLevel::int32At(block, each.offset), each.value) << each.offset;
    EXPECT_EQ(block[blockSize - 2], 0);
    EXPECT_EQ(block[blockSize - 1], 0);
}

// The ivy has three stages, a point is free or joined, and a selected point lies at its index, whose colour is read.
TEST(Level35, ValuesOutOfTheirRangesMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        std::initializer_list<std::pair<int, int>> patches;
        bool refused;
    } cases[] = {
        {"three stages of ivy cut", {{ivy, 3}}, false},
        {"four stages of ivy cut", {{ivy, 4}}, true},
        {"another start of the right board", {{rightStart + 4, 2}}, true},
        {"a left board of three points", {{leftFlags, 3}}, true},
        {"a joined point", {{middleFlags + 4 * 9, 1}}, false},
        {"a point twice joined", {{middleFlags + 4 * 9, 2}}, true},
        {"the first point selected at its index", {{firstPoint, 120}, {firstIndex, 0}}, false},
        {"a point selected at another's index", {{firstPoint, 120}, {firstIndex, 1}}, true},
        {"a selection past the middle board", {{firstIndex, 10}}, true},
        {"a jar selected", {{firstPoint, 214}, {firstIndex, 0}}, true},
        {"a jar for the viewpoint", {{viewpoint, 214}}, true},
        {"three circles", {{circles, 3}}, true},
    };
    for (const auto& each : cases) {
        PlayedLevel level(35);
        EXPECT_EQ(level.refusesSaveWith(each.patches), each.refused) << each.what;
    }
}

// The falls are effects that no save knows of: a valve left at its end keeps its fall stopped. With the left one
// stopped before the save, the right one is the second and drains the pool.
TEST(Level35, ARestoredValveKeepsItsFallStoppedAndTheOtherValveDrainsThePool) {
    PlayedLevel level(35);
    level.playThrough("SolveMiddlePuzzleLeft");
    level.resume();
    EXPECT_FALSE(playing("V2Waterfall/Particle System"));
    EXPECT_FALSE(playing("V2Waterfall/Particle System (1)"));
    EXPECT_FALSE(active("V2WaterFoam (1)"));
    EXPECT_TRUE(playing("Waterfall35/Particle System"));
    EXPECT_TRUE(active("V2WaterFoam"));

    level.playThrough("SolveMiddlePuzzleRight");
    EXPECT_TRUE(wasStamped(level["water"]));
    EXPECT_FALSE(active("V2WaterFoam (2)") || active("V2WaterFoam (3)"));
    level.resume();
    EXPECT_FALSE(active("V2WaterFoam") || active("V2WaterFoam (2)") || active("V2WaterFoam (3)"));
    EXPECT_FALSE(playing("Waterfall35/Particle System"));
}

// A save taken just after a move brought the valve past its end, before the next event fired it, brings it back at its
// end with its fall running: it fires as the level comes back, and does not merely stop its fall.
TEST(Level35, AValveRestoredAtItsEndUnfiredStopsItsFallAndSolvesItsQuest) {
    PlayedLevel level(35);
    level.playThrough("SolveMiddlePuzzleLeft");
    ASSERT_TRUE(isQuestOpen("SolveMiddlePuzzleRight"));
    LevelBase::stateSet(level["valveRight"], -0.91f, true);
    level.resume();
    EXPECT_FALSE(isQuestOpen("SolveMiddlePuzzleRight"));
    EXPECT_FALSE(playing("Waterfall35/Particle System"));
    EXPECT_TRUE(wasStamped(level["water"])) << "the second valve drains the pool";
}

TEST(Level35, ARestoredGateWithItsKeyInIsLitAndOpen) {
    PlayedLevel level(35);
    EXPECT_FALSE(active("portalV3Effect"));
    level.playThrough("UseKey");
    level.resume();
    EXPECT_TRUE(active("portalV3Effect"));
    for (const char* shown : {"item_portalKeyPlaced", "prednji", "zadnji"}) EXPECT_TRUE(level[shown]->visible) << shown;
    EXPECT_TRUE(level["Portal"]->usable);
}

// The ivy takes the machete only once the wheel has turned, a stage a stroke; the key comes free with the third.
TEST(Level35, TheMacheteCutsTheIvyOnlyOnceTheWheelHasTurnedAndTheKeyComesWithTheThirdStroke) {
    PlayedLevel level(35);
    level.playThrough("GetMachete");
    level.play("tap wheelCloseZoom\n use Machete ivyCutFw");
    EXPECT_EQ(Level35::state.numb, 0);
    level.play("turn wheelLid -0.95\n use Machete ivyCutFw\n use Machete ivyCutFw");
    EXPECT_EQ(Level35::state.numb, 2);
    EXPECT_FALSE(wasStamped(level["ivyCut3_1"]));
    level.tapDirectly("item_GateKeyPickup");
    EXPECT_TRUE(isQuestOpen("GetKey"));
    level.play("use Machete ivyCutFw\n tap item_GateKeyPickup");
    EXPECT_FALSE(isQuestOpen("GetKey"));
    EXPECT_FALSE(level["ivyCutFw"]->usable);
    EXPECT_TRUE(PlayedLevel::holds(Level35::Machete)) << "the machete is kept";
}

// Points join colour to colour; a new line takes away each older one that it crosses, and their points go dark.
TEST(Level35, ALineThatCrossesAnOlderOneTakesItAwayAndOtherColoursDoNotJoin) {
    PlayedLevel level(35);
    level.playThrough("SolveLeftPuzzleOne");
    level.play(toRightConnectBoard);
    level.play("tap buttonsRight1 buttonsRight3");
    EXPECT_LT(level["buttonsRight1"]->current, 0.1f) << "a sun and a moon do not join";
    EXPECT_FALSE(Level35::state.connectTwoFirst);
    EXPECT_EQ(lines(Level35::state.lasersRight), 0);

    level.play("tap buttonsRight1 buttonsRight6");
    ASSERT_EQ(lines(Level35::state.lasersRight), 1);
    level.play("tap buttonsRight2 buttonsRight5");
    ASSERT_EQ(lines(Level35::state.lasersRight), 1);
    EXPECT_EQ(Level35::state.lasersRight[0]->name, "1-4");
    for (const char* dark : {"buttonsRight1", "buttonsRight6"}) EXPECT_LT(level[dark]->current, 0.1f) << dark;
    EXPECT_EQ(Level35::state.puzzleConnectRightCurrent, (List<int>{0, 1, 0, 0, 1, 0}));

    // A tap on a lit point takes its line away.
    level.play("tap buttonsRight5");
    EXPECT_EQ(lines(Level35::state.lasersRight), 0);
    EXPECT_EQ(Level35::state.puzzleConnectRightCurrent, (List<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(isQuestOpen("SolveLeftPuzzleTwo"));
}

// On the third board the pairs that a wall parts are refused either way round, and both points go dark.
TEST(Level35, TheMiddleBoardsWallsRefuseTheirPairsEitherWayRound) {
    PlayedLevel level(35);
    level.playThrough("SolveLeftPuzzleTwo");
    level.play(toMiddleConnectBoard);
    for (const char* pair : {"buttonsMiddle4 buttonsMiddle9", "buttonsMiddle9 buttonsMiddle4",
                             "buttonsMiddle6 buttonsMiddle8", "buttonsMiddle8 buttonsMiddle6"}) {
        level.play(std::string("tap ") + pair);
        EXPECT_EQ(lines(Level35::state.lasersMiddle), 0) << pair;
        EXPECT_FALSE(Level35::state.connectTwoFirst) << pair;
    }
    level.stage.run(1.5f);
    for (const char* dark : {"buttonsMiddle4", "buttonsMiddle6", "buttonsMiddle8", "buttonsMiddle9"})
        EXPECT_EQ(level[dark]->current, 0) << dark;
}

TEST(Level35, AWholeBoardOpensTheNextAndATappedPointOfASolvedBoardStaysAsItIs) {
    PlayedLevel level(35);
    level.playThrough("SolveLeftPuzzleOne");
    EXPECT_TRUE(wasStamped(level["templeLeftRightPuzzleLid"]));
    EXPECT_FALSE(wasStamped(level["templeLeftMiddlePuzzleLid"]));
    level.play("back to camTempleLeftEnter\n look 2.5 0\n tap templeLeftLeftPuzzleZoom\n tap buttonsLeft1");
    EXPECT_EQ(lines(Level35::state.lasersLeft), 2);
    EXPECT_EQ(level["buttonsLeft1"]->current, 1);
}

// A piece counts by where it rests: let go of half way between two quarters it comes to the lower one.
TEST(Level35, ReleasedPiecesSettleOnTheirNearestQuarterTheLowerFromHalfWay) {
    PlayedLevel level(35);
    const struct { float from, to; } cases[] = {{0.3f, 0.25f}, {0.125f, 0}, {0.2f, 0.25f}, {0.9f, 0}};
    for (const auto& each : cases) {
        LevelBase::stateSet(level["puzzleJigLeft1"], each.from, true);
        level.stage.run(2);
        EXPECT_EQ(level["puzzleJigLeft1"]->current, each.to) << each.from;
    }
}

// The accepted turns of each board, its secrets and its start.
TEST(Level35, TheBoardsAcceptTheirAlternativesAndTheirStartsAreNoAnswer) {
    PlayedLevel level(35);
    using namespace LevelBase35;
    const auto set = [](const Elements& pieces, List<int> turns) {
        for (int i = 0; i < pieces.size(); ++i) LevelBase::stateSet(pieces[i], turns[i] * 0.25f, true);
    };
    const Level35::Turns upright{0, 0, 0, 0};
    const Level35::Turns rightAlternative{2, 0, 0, 0},
        middleAlternatives[] = {{0, 0, 2, 0}, {1, 2, 0, 0}, {1, 2, 2, 0}};
    EXPECT_FALSE(Level35::CheckPuzzleRotateSolved(puzzleJigRightList, upright, {&rightAlternative}))
        << "the right board starts turned";
    EXPECT_FALSE(Level35::CheckPuzzleRotateSolved(
        puzzleJigMiddleList, upright, {&middleAlternatives[0], &middleAlternatives[1], &middleAlternatives[2]}));
    set(puzzleJigRightList, {2, 0, 0, 0});
    EXPECT_TRUE(Level35::CheckPuzzleRotateSolved(puzzleJigRightList, upright, {&rightAlternative}));
    EXPECT_FALSE(Level35::CheckPuzzleRotateSolved(puzzleJigRightList, upright, {}));
    set(puzzleJigMiddleList, {1, 2, 2, 0});
    EXPECT_TRUE(Level35::CheckPuzzleRotateSolved(puzzleJigMiddleList, upright, {nullptr, &middleAlternatives[2]}));
    set(puzzleJigMiddleList, {1, 0, 0, 0});
    EXPECT_FALSE(Level35::CheckPuzzleRotateSolved(
        puzzleJigMiddleList, upright, {&middleAlternatives[0], &middleAlternatives[1], &middleAlternatives[2]}));
}

// Either secret picture opens the note's cover, whether or not the board's own picture has been made, and the boards
// are tested whatever their covers: the script locks none of them.
TEST(Level35, TheMiddleBoardsSecretOpensTheCasketBeforeItsOwnPicture) {
    PlayedLevel level(35);
    using namespace LevelBase35;
    const int secret[] = {2, 0, 0, 2};
    for (int i = 0; i < 4; ++i) LevelBase::stateSet(puzzleJigMiddleList[i], secret[i] * 0.25f, true);
    level.stage.run(0.1f);
    EXPECT_TRUE(wasStamped(level["note3Lid"]));
    EXPECT_TRUE(level["note3"]->usable);
    EXPECT_FALSE(wasStamped(level["templeRight_Ring"]));
    EXPECT_TRUE(isQuestOpen("SolveRightPuzzleThree"));
}

// The circles' windows are open intervals of their turn, and the sensor lights only within them.
TEST(Level35, ASensorLightsOnlyWithinItsCirclesOpenWindow) {
    PlayedLevel level(35);
    level.playThrough("SolveRightPuzzleThree");
    const struct {
        const char* circle;
        const char* sensor;
        float turn;
        bool lit;
    } cases[] = {{"CircleLeft", "sensorLeft", 0.52f, false},    {"CircleLeft", "sensorLeft", 0.53f, true},
                 {"CircleLeft", "sensorLeft", 0.762f, false},   {"CircleLeft", "sensorLeft", 1.64f, true},
                 {"CircleRight", "sensorRight", 0.288f, false}, {"CircleRight", "sensorRight", 0.5f, true},
                 {"CircleRight", "sensorRight", 0.52f, false}};
    for (const auto& each : cases) {
        LevelBase::stateSet(level[each.circle], each.turn, true);
        level.stage.run(0.6f);
        EXPECT_EQ(level[each.sensor]->current > 0.5f, each.lit) << each.circle << " at " << each.turn;
    }
}

// Once its fall has stopped, a valve turns no more.
TEST(Level35, AValveThatHasStoppedItsFallTurnsNoMore) {
    PlayedLevel level(35);
    level.playThrough("SolveMiddlePuzzleLeft");
    const float turned = level["valveLeft"]->current;
    level.play("back to camTempleMiddleEnter\n look 2.5 0\n tap templeMiddleLeftPuzzleZoom\n turn valveLeft 0.3");
    EXPECT_EQ(level["valveLeft"]->current, turned);
}

}  // namespace
}  // namespace vellaro
