#include "engine/inventory.h"
#include "engine/level_base.h"
#include "levels/episode2/level23/script.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level23::state;
using LevelBase::isQuestOpen, LevelBase::wasStamped;

// Places in the block: the present board, the gears' count, and the first board's record (its cells, then its trails).
constexpr int contextIndex = 20, gearCount = 53, firstGrid = 81, firstTrails = firstGrid + 63 * 4;

TEST(Level23, ElementsKeepTheirPlacesInTheRegistryAndTheListsGoByTheirNumbers) {
    PlayedLevel level(23);
    PlayedLevel::expectRegistry(285, {{0, "note3Lid2"},
                                      {2, "note2"},
                                      {5, "note3"},
                                      {7, "note1"},
                                      {229, "camMain"},
                                      {255, "Portal"},
                                      {284, "pot68.pot68_3"}});
    using namespace LevelBase23;
    const struct {
        const SceneList* list;
        List<std::string> names;
    } lists[] = {
        {&camDoorFourViaList, {"camDoorFourVia0", "camDoorFourVia1", "camDoorFourVia2"}},
        {&BtnStartList,
         {"doorHandler1.door1.BtnStart1", "doorHandler2.door2.BtnStart2", "SnakePuzzle4.BtnStart4",
          "SnakePuzzle5.BtnStart5", "SnakePuzzle6.BtnStart6"}},
        {&Game4Snake2TailList,
         {"SnakePuzzle4.Snakes4.Game4Snake3Tails.Game4Snake2Tail1",
          "SnakePuzzle4.Snakes4.Game4Snake3Tails.Game4Snake2Tail2",
          "SnakePuzzle4.Snakes4.Game4Snake3Tails.Game4Snake2Tail3",
          "SnakePuzzle4.Snakes4.Game4Snake3Tails.Game4Snake2Tail4",
          "SnakePuzzle4.Snakes4.Game4Snake3Tails.Game4Snake2Tail5"}},
        {&pot9_List, {"pot9.pot9_1", "pot9.pot9_2", "pot9.pot9_3", "pot9.pot9_4"}},
        {&note3LidList, {"note3Lid2"}},
    };
    for (const auto& [list, names] : lists) {
        ASSERT_EQ(list->size(), names.size()) << names[0];
        for (int i = 0; i < names.size(); ++i) EXPECT_EQ((*list)[i]->name, names[i]);
    }
}

// A head at rest 0 faces its start direction, and each quarter turns it on Down, Left, Up, Right.
TEST(Level23, HeadsFaceTheirStartDirectionsAndTurnClockwiseAQuarterATap) {
    using namespace LevelBase23;
    PlayedLevel level(23);
    level.playUntil("SnakePuzzle1");
    level.play("back\n tap doorFirst2Zoom");
    const Vector3 ways[] = {Vector3::down, Vector3::left, Vector3::up, Vector3::right};
    for (int quarter = 0; quarter < 4; ++quarter) {
        EXPECT_EQ(Level23::getForwardDirection(10), static_cast<Level23::Direction>(quarter));
        EXPECT_LT((Snake1Head1->gameObject->forward() - ways[quarter]).length(), 1e-3f) << quarter;
        level.play("tap Snake1Head1");
    }
    EXPECT_EQ(Level23::getForwardDirection(10), Level23::Direction::Down);
}

// The liana door's mend: every turn of the wheel builds on the last, so the door rises and the wheels beside it turn.
TEST(Level23, TheLeverWheelDrawsTheLianaDoorUpAndTurnsBothWheels) {
    using namespace LevelBase23;
    PlayedLevel level(23);
    level.playThrough("OpenCaveDoor2");
    EXPECT_TRUE(wasStamped(lianaDoor));
    EXPECT_FALSE(leverWheel->usable);
    EXPECT_TRUE(rotator3->usable && doorFourZoom->visible);
    ASSERT_GT(std::min(leverWheel->current, 1 - leverWheel->current), 0.05f) << "the lever wheel has turned";
    EXPECT_NEAR(ivyWheelLeft->current, leverWheel->current, 1e-3f) << "the ivy wheel turned with the lever wheel";
    EXPECT_NEAR(wheelLiana->current, leverWheel->current, 1e-3f);
}

// A gear dropped on a place that holds one stays in the inventory.
TEST(Level23, APlaceTakesAGearOnlyWhileItIsFree) {
    using namespace LevelBase23;
    PlayedLevel level(23);
    CameraControls::takeItem(Level23::item(Level23::Items::rotator2));
    CameraControls::takeItem(Level23::item(Level23::Items::rotator3));
    rotator2Placed->visible = true;
    CameraControls::selectedItemIndex = 1;
    level.tapDirectly("rotator2Area");
    EXPECT_TRUE(PlayedLevel::holds(Level23::item(Level23::Items::rotator3)));
    level.tapDirectly("rotator3Area");
    EXPECT_TRUE(rotator3Placed->visible);
    EXPECT_FALSE(PlayedLevel::holds(Level23::item(Level23::Items::rotator3)));
}

// A head run into the top wall: presses and taps wait for the restart, which goes to the board that collided, and
// a step stops at its cell's pitch.
TEST(Level23, ACollisionRestartsItsOwnBoardAndNothingStartsMeanwhile) {
    using namespace LevelBase23;
    PlayedLevel level(23);
    level.playUntil("SnakePuzzle1");
    level.play("back\n tap doorFirst2Zoom");
    const Vector3 start = Snake1Head2->gameObject->position();
    level.play("tap BtnStart1");
    EXPECT_NEAR((Snake1Head2->gameObject->position() - start).length(), Level23::SNAKE_TO_TRAVEL, 1e-4f);
    level.play("tap Snake1Head1*2");
    level.play("tap BtnStart1 now");
    level.stage.run(0.3f);
    ASSERT_TRUE(LevelBase::timerActive(state.dReset)) << "snake 1 ran into the wall";
    const Level23::Board collided = state.contexts[0].grid;
    level.tapDirectly("BtnStart1");
    level.tapDirectly("Snake1Head2");
    EXPECT_EQ(state.contexts[0].grid, collided);
    EXPECT_FALSE(state.contexts[0].headTurning[1]);
    state.currentContextIndex = 1;
    level.stage.run(0.4f);
    EXPECT_EQ(state.contexts[0].grid[8], 10) << "the first board is back at its start";
    EXPECT_LT((Snake1Head2->gameObject->position() - start).length(), 1e-4f);
}

// A press at another board's button moves nothing.
TEST(Level23, APressCountsOnlyAtItsOwnBoard) {
    PlayedLevel level(23);
    state.currentContextIndex = 1;
    const Level23::Board before = state.contexts[0].grid;
    level.tapDirectly("BtnStart1");
    EXPECT_EQ(state.contexts[0].grid, before);
    EXPECT_FALSE(level["Game1Snake1Tail1"]->visible);
}

TEST(Level23, InitStartsEveryStateAfresh) {
    {
        PlayedLevel level(23);
        state.currentContextIndex = 3;
        state.lastSnakeMax = 1;
        state.lastMove = 2;
    }
    PlayedLevel again(23);
    EXPECT_EQ(state.currentContextIndex, 0);
    EXPECT_EQ(state.lastSnakeMax, 0);
    EXPECT_EQ(state.lastMove, 0);
}

TEST(Level23, ValuesOutOfTheirRangesMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        int offset, value;
        bool refused;
    } cases[] = {
        {"the last board", contextIndex, 3, false},     {"a fifth board", contextIndex, 4, true},
        {"no board", contextIndex, -1, true},           {"two gears", gearCount, 2, true},
        {"an unknown cell", firstGrid, 7, true},        {"a third trail", firstTrails, 3, true},
        {"a trail too long", firstTrails + 8, 3, true},
    };
    for (const auto& each : cases) {
        PlayedLevel level(23);
        EXPECT_EQ(level.refusesSaveWith(each.offset, each.value), each.refused) << each.what;
    }
}

TEST(Level23, ARestoredGateWithItsKeyInIsLit) {
    PlayedLevel level(23);
    EXPECT_FALSE(GameObject::find("portalV3Effect")) << "the gate is dark until its key is in";
    level.playThrough("UsePortalKey");
    level.resume();
    EXPECT_TRUE(GameObject::find("portalV3Effect")->activeInHierarchy());
    EXPECT_FALSE(level["Portal"]->usable);
}

// With one snake still on its way, neither a press nor a tap starts anything, even though the first snake rests.
TEST(Level23, NothingStartsWhileAnySnakeMoves) {
    using namespace LevelBase23;
    PlayedLevel level(23);
    state.contexts[0].snakeAmountToTravel = {0, 1};
    const Level23::Board before = state.contexts[0].grid;
    level.tapDirectly("BtnStart1");
    level.tapDirectly("Snake1Head1");
    EXPECT_EQ(state.contexts[0].grid, before);
    EXPECT_FALSE(state.contexts[0].headTurning[0]);
}

// A head that stands in the outer wall, as only a collision leaves one, collides again rather than leave the board.
TEST(Level23, AHeadInTheOuterWallNeverLeavesTheBoard) {
    PlayedLevel level(23);
    Level23::SnakeContext& board = state.contexts[0];
    board.grid[8] = 0;
    board.grid[1] = 10;
    LevelBase::stateSet(level["Snake1Head1"], 0.5f, true);
    Level23::updateGrid({});
    EXPECT_TRUE(LevelBase::timerActive(state.dReset));
}

// The run's end is read off the gears' spins at the press: the first backwards, the other two forwards.
TEST(Level23, TheMovingSnakeRunsAsFarAsTheGearsLetIt) {
    using namespace LevelBase23;
    const struct {
        float spins[3];
        float end;
    } cases[] = {
        {{0, 0.8f, 0.8f}, 0.05f},      {{0.8f, 0.8f, 0.8f}, 0.05f}, {{-0.8f, 0, 0.8f}, 0.26f},
        {{-0.8f, -0.8f, 0.8f}, 0.26f}, {{-0.8f, 0.8f, 0}, 0.53f},   {{-0.8f, 0.8f, 0.8f}, 1},
    };
    for (const auto& each : cases) {
        PlayedLevel level(23);
        BtnStart6->usable = true;
        state.rotatorDirections = {each.spins[0], each.spins[1], each.spins[2]};
        level.tapDirectly("BtnStart6");
        EXPECT_EQ(state.lastSnakeMax, each.end) << each.spins[0] << " " << each.spins[1] << " " << each.spins[2];
        EXPECT_EQ(SnakeLastHead->max, each.end);
        level.tapDirectly("BtnStart6");
        EXPECT_EQ(state.lastSnakeMax, each.end) << "a second press while the snake is out changes nothing";
    }
}

// Either pair of column heights opens the cave's far door, and either set of handles the lids.
TEST(Level23, EitherPairOfColumnsAndEitherSetOfHandlesOpens) {
    using namespace LevelBase23;
    for (const float right : {0.75f, 0.25f}) {
        PlayedLevel level(23);
        LevelBase::stateSet(columnMove1, right, true);
        LevelBase::stateSet(columnMove2, 1 - right, true);
        level.stage.run(0.1f);
        EXPECT_TRUE(wasStamped(doorAutomatic)) << right;
        EXPECT_FALSE(isQuestOpen("OpenCaveDoor"));
    }
    for (const float first : {0.75f, 0.25f}) {
        PlayedLevel level(23);
        const float set[] = {first, 1, 1 - first};
        for (int h = 0; h < 3; ++h) LevelBase::stateSet(handleList[h], set[h], true);
        level.stage.run(0.1f);
        EXPECT_TRUE(wasStamped(doorHandle1) && wasStamped(doorHandle3)) << first;
        EXPECT_TRUE(BtnStart4->usable && BtnStart5->usable && BtnStart6->usable);
    }
}

// The knife cuts the handle down and stays; set in the wheel, it is gone. The wheel winds one way only.
TEST(Level23, TheKnifeCutsAndStaysThenBecomesTheWheelsCrank) {
    using namespace LevelBase23;
    PlayedLevel level(23);
    level.playThrough("GetHandle");
    EXPECT_TRUE(PlayedLevel::holds(Level23::item(Level23::Items::Knife)));
    EXPECT_FALSE(level["knifeLianaArea"]->visible);
    level.playThrough("OpenCaveDoor2");
    EXPECT_FALSE(PlayedLevel::holds(Level23::item(Level23::Items::Knife)));
    EXPECT_TRUE(knifePlaced->visible);

    PlayedLevel backwards(23);
    backwards.playUntil("OpenCaveDoor2");
    backwards.play(
        "tap caveExitZoom\n tap cave1Zoom\n use Liana lianaPlace\n use Knife leverWheel\n turn leverWheel 2 over 2");
    EXPECT_LT(lianaDoor->current, 0.05f) << "turned the wrong way, the wheel draws nothing";
    EXPECT_FALSE(wasStamped(lianaDoor));
}

// Each solved top board brings its wheel up, and only the first to come splashes; the wheels line up only once all
// three are in and the moving snake is home, and then they give up the key.
TEST(Level23, TheWheelsComeUpOneByOneAndLineUpOnlyWhenAllAreIn) {
    using namespace LevelBase23;
    PlayedLevel level(23);
    state.contexts[2].isFinished = true;
    level.stage.run(0.1f);
    EXPECT_TRUE(wasStamped(empLargeWheelRot));
    EXPECT_FALSE(isQuestOpen("SnakePuzzle3"));
    state.contexts[3].isFinished = true;
    level.stage.run(0.1f);
    EXPECT_TRUE(wasStamped(empMediumWheelRot));
    EXPECT_TRUE(largeWheelRot->soundSlide);
    EXPECT_FALSE(mediumWheelRot->soundSlide) << "only the first wheel carries the water";

    const auto lineUp = [] {
        for (const ElementRef wheel : {smallWheelRot.get(), mediumWheelRot.get(), largeWheelRot.get()})
            LevelBase::stateSet(wheel, 0.4f, true);
    };
    lineUp();
    level.stage.run(0.05f);
    EXPECT_FALSE(state.isPoolRotationDone) << "the moving snake is not home";
    LevelBase::stateSet(SnakeLastHead, 1, true);
    lineUp();
    level.stage.run(0.05f);
    EXPECT_TRUE(state.isPoolRotationDone);
    EXPECT_FALSE(smallWheelRot->usable);
    level.stage.run(1.5f);
    EXPECT_TRUE(wasStamped(empSmallRotSecondAnim));
    EXPECT_TRUE(item_portalKey->usable);
}

}  // namespace
}  // namespace vellaro
