#include "engine/inventory.h"
#include "engine/level_base.h"
#include "levels/episode2/level24/script.h"
#include "platform/scene/game_object.h"
#include "tests/support/played_level.h"

namespace vellaro {
namespace {

using Level24::Cell;
using Level24::Direction;
using Level24::state;
using LevelBase::isQuestOpen, LevelBase::wasStamped;

// The places in the block: the left temple's flags, the hiders' flag, the holders' marks and the lock.
constexpr int templeCubes = 0, hiders = 6, marks = 7, lock = 47, blockSize = 51;

void clearGrid() { state.cubes = {}; }
void put(ElementRef cube, Cell cell) { state.cubes[cell.layer][cell.row][cell.column] = cube; }
ElementRef at(Cell cell) { return state.cubes[cell.layer][cell.row][cell.column]; }
bool sameCell(std::optional<Cell> a, Cell b) {
    return a && a->layer == b.layer && a->row == b.row && a->column == b.column;
}

// Fills the grid with any cubes at these cells, and looks for the shapes.
void build(const List<Cell>& cells) {
    clearGrid();
    for (int i = 0; i < cells.size(); ++i) put(LevelBase24::item_cubeList[i % 8], cells[i]);
    Level24::checkIfCubesCorrect();
}

// The same cells a quarter turn about the floor's middle column.
List<Cell> turned(List<Cell> cells) {
    for (Cell& cell : cells) cell = {cell.layer, cell.column, 2 - cell.row};
    return cells;
}

TEST(Level24, ElementsKeepTheirPlacesInTheRegistryAndTheListsGoByTheirNumbers) {
    PlayedLevel level(24);
    PlayedLevel::expectRegistry(278, {{0, "camLeftPieceAction"},
                                      {18, "note1"},
                                      {51, "empRiserPuzzle.Riser"},
                                      {70, "empRiserPuzzle.Riser.item_PortalKey"},
                                      {147, "item_cube1"},
                                      {195, "camMain"},
                                      {210, "Portal"},
                                      {214, "note3"},
                                      {277, "pot9.pot9_4"}});
    using namespace LevelBase24;
    const struct {
        const SceneList* list;
        List<std::string> names;
    } lists[] = {
        {&item_cubeList,
         {"item_cube1", "item_cube2", "item_cube3", "item_cube4", "item_cube5", "item_cube6", "item_cube7",
          "item_cube8"}},
        {&lastPuzzlePlacerHolderList,
         {"lastPuzzleHolder.lastPuzzlePlacerHolder1", "lastPuzzleHolder.lastPuzzlePlacerHolder2",
          "lastPuzzleHolder.lastPuzzlePlacerHolder3", "lastPuzzleHolder.lastPuzzlePlacerHolder4",
          "lastPuzzleHolder.lastPuzzlePlacerHolder5", "lastPuzzleHolder.lastPuzzlePlacerHolder6",
          "lastPuzzleHolder.lastPuzzlePlacerHolder7", "lastPuzzleHolder.lastPuzzlePlacerHolder8",
          "lastPuzzleHolder.lastPuzzlePlacerHolder9"}},
        {&potList,
         {"pot7", "pot8", "pot9", "pot10", "pot36", "pot39", "pot42", "pot43", "pot47", "pot48", "pot50", "pot54",
          "pot57", "pot58", "pot63", "pot64", "pot66", "pot67", "pot81"}},
        {&pot51_List, {"pot50.pot51_1", "pot50.pot51_2", "pot50.pot51_3"}},
        {&snakeList, {"empSnake1.snake1", "empSnake2.snake2", "empSnake3.snake3", "empSnake4.snake4"}},
        {&cliffList, {"cliff2", "cliff3"}},
        {&glavaList, {"empSnake2.snake2.glava2", "empSnake3.snake3.glava3", "empSnake4.snake4.glava4"}},
        {&rightDoorCubeList, {"rightDoorCube2"}},
    };
    for (const auto& [list, names] : lists) {
        ASSERT_EQ(list->size(), names.size()) << names[0];
        for (int i = 0; i < names.size(); ++i) EXPECT_EQ((*list)[i]->name, names[i]);
    }
}

// As the layout of the block has it: lock 3 engaged, cube 7 taken and the hiders open.
TEST(Level24, TheBlockHoldsTheTempleCubesTheHidersTheHoldersMarksAndTheLock) {
    PlayedLevel level(24);
    level.tapDirectly("lock3");
    level.tapDirectly("item_cube7");
    state.hiderCheck = true;
    const Bytes block = level.savedBlock(blockSize);
    EXPECT_EQ(PlayedLevel::int32At(block, templeCubes), 2);
    EXPECT_EQ(block[4], 0);
    EXPECT_EQ(block[5], 1);
    EXPECT_EQ(block[hiders], 1);
    EXPECT_EQ(PlayedLevel::int32At(block, marks), 9);
    for (int h = 0; h < 9; ++h) EXPECT_EQ(PlayedLevel::int32At(block, marks + 4 + 4 * h), -1) << h;
    EXPECT_EQ(PlayedLevel::int32At(block, lock), 2);
}

// Lengths other than init's, a mark other than -1 or a fifth lock make the save unreadable.
TEST(Level24, ValuesOutOfTheirRangesMakeTheSaveUnreadable) {
    const struct {
        const char* what;
        int offset, value;
        bool refused;
    } cases[] = {
        {"three temple cubes", templeCubes, 3, true},
        {"eight holders", marks, 8, true},
        {"ten holders", marks, 10, true},
        {"a holder marked", marks + 4, 0, true},
        {"the fourth lock", lock, 3, false},
        {"no lock", lock, -1, false},
        {"a fifth lock", lock, 4, true},
        {"a lock below none", lock, -2, true},
    };
    for (const auto& each : cases) {
        PlayedLevel level(24);
        EXPECT_EQ(level.refusesSaveWith(each.offset, each.value), each.refused) << each.what;
    }
}

// The restore mend: the grid and the spots are read off the restored cubes, so a cube that was in the inventory
// leaves no ghost behind, and a built shape is known again.
TEST(Level24, ARestoreReadsTheGridAndTheSpotsOffTheRestoredCubes) {
    using namespace LevelBase24;
    PlayedLevel level(24);
    level.tapDirectly("item_cube3");
    ASSERT_TRUE(PlayedLevel::holds(Level24::Cube3));
    level.resume();
    EXPECT_FALSE(Level24::cellOf(item_cube3)) << "cube 3 is in the inventory, not on the first holder";
    EXPECT_TRUE(sameCell(Level24::cellOf(item_cube1), {0, 1, 2}));

    PlayedLevel built(24);
    built.playThrough("GetCrossPuzzleCube");
    built.play("use Cube2 lastPuzzleExtraSpot2");
    built.resume();
    const std::pair<ElementRef, Cell> cross[] = {{item_cube3, {0, 1, 1}},
                                                 {item_cube1, {1, 1, 1}},
                                                 {item_cube7, {1, 1, 0}},
                                                 {item_cube8, {1, 1, 2}},
                                                 {item_cube6, {2, 1, 1}}};
    for (const auto& [cube, cell] : cross) EXPECT_TRUE(sameCell(Level24::cellOf(cube), cell)) << cube->name;
    EXPECT_EQ(state.elementsOnExtra[1], item_cube2);
    EXPECT_FALSE(Level24::cellOf(item_cube2));
    // And the grid's rules hold again: the middle cube comes away once the one on top of it has.
    built.play("tap item_cube1");
    EXPECT_TRUE(sameCell(Level24::cellOf(item_cube1), {1, 1, 1}));
    built.play("tap item_cube6\n tap item_cube1");
    EXPECT_FALSE(at({1, 1, 1}));
    EXPECT_TRUE(PlayedLevel::holds(Level24::Cube1));
}

// The other restore mend: a solved board stays solved, and with the riser up the snakes stay where they rest.
TEST(Level24, ARestoreKeepsTheDrumsAndTheSnakesWhereTheyRest) {
    using namespace LevelBase24;
    PlayedLevel level(24);
    level.playThrough("RotatorPuzzle3");
    level.play("back\n tap fourthPuzzleZoom\n tap lastPuzzleButton7");
    const float snakes[] = {0.2f, 0.2f, 0, 0};
    for (int k = 0; k < 4; ++k) ASSERT_NEAR(snakeList[k]->current, snakes[k], 1e-4f) << k;
    level.resume();
    level.stage.run(3);
    for (const SceneList* drums : {&puzzle1RotatorList, &puzzle2RotatorList, &puzzle3RotatorList})
        for (const ElementRef drum : *drums) EXPECT_NEAR(drum->current, 0, 1e-4f) << drum->name;
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(snakeList[k]->current, snakes[k], 1e-4f) << k;
    level.play("tap lastPuzzleButton4");
    EXPECT_NEAR(snake3->current, 0.2f, 1e-4f) << "a step is taken from where the snake rests";
}

TEST(Level24, TheKeyIsGotOnlyWhenThereIsRoomForIt) {
    PlayedLevel level(24);
    for (const int cube : {0, 1, 2, 3, 4, 5}) CameraControls::takeItem(cube);
    level["item_PortalKey"]->usable = true;
    level.tapDirectly("item_PortalKey");
    EXPECT_TRUE(isQuestOpen("GetPortalKey"));
    EXPECT_TRUE(level["item_PortalKey"]->visible);
    CameraControls::inventory[0].reset();
    level.tapDirectly("item_PortalKey");
    EXPECT_FALSE(isQuestOpen("GetPortalKey"));
    EXPECT_TRUE(PlayedLevel::holds(Level24::PortalKey));
}

TEST(Level24, ARestoredGateWithItsKeyInIsLit) {
    PlayedLevel level(24);
    level.playThrough("UsePortalKey");
    level.resume();
    EXPECT_TRUE(GameObject::find("portalV3Effect")->activeInHierarchy());
    EXPECT_TRUE(level["Portal"]->usable);
    EXPECT_TRUE(level["prednji"]->visible && level["zadnji"]->visible);
}

// The cross in its six planes, the mesh and the secret in their four turns, the final shape as it stands: each opens
// its door once, and a cube more or less is another shape.
TEST(Level24, EachShapeIsKnownInItsPlacesAndOnlyExactly) {
    using namespace LevelBase24;
    const List<Cell> crossInRow{{0, 1, 1}, {1, 1, 0}, {1, 1, 1}, {1, 1, 2}, {2, 1, 1}};
    const auto acrossRows = [](List<Cell> cells, int column) {
        for (Cell& cell : cells) cell = {cell.layer, cell.column, column};
        return cells;
    };
    const auto inRow = [](List<Cell> cells, int row) {
        for (Cell& cell : cells) cell.row = row;
        return cells;
    };
    const List<Cell> mesh{{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 2}, {2, 1, 0}, {2, 1, 2}, {2, 2, 0}};
    const List<Cell> secret{{0, 0, 0}, {0, 0, 2}, {0, 2, 0}, {0, 2, 2}, {1, 0, 0}, {1, 0, 2}, {1, 2, 2}, {2, 0, 2}};
    const List<Cell> end{{0, 0, 2}, {0, 1, 1}, {0, 2, 0}, {0, 2, 1}, {1, 1, 1}, {1, 2, 0}, {2, 1, 0}, {2, 2, 0}};

    List<std::pair<List<Cell>, SceneElement>> known;
    for (int plane = 0; plane < 3; ++plane) {
        known.push_back({inRow(crossInRow, plane), rightDoorCube2});
        known.push_back({acrossRows(crossInRow, plane), rightDoorCube2});
    }
    List<Cell> meshTurn = mesh, secretTurn = secret;
    for (int quarter = 0; quarter < 4; ++quarter) {
        known.push_back({meshTurn, leftDoorCube1});
        known.push_back({secretTurn, note3Lid});
        meshTurn = turned(meshTurn);
        secretTurn = turned(secretTurn);
    }
    known.push_back({end, portalDoor});

    for (const auto& [cells, door] : known) {
        PlayedLevel level(24);
        List<Cell> more = cells;
        more.push_back(cells.front().layer == 0 && !contains(cells, Cell{0, 0, 0}) ? Cell{0, 0, 0} : Cell{0, 1, 0});
        build(more);
        build(List<Cell>(cells.begin(), cells.end() - 1));
        EXPECT_FALSE(wasStamped(door)) << door->name << " with a cube more or less";
        build(cells);
        EXPECT_TRUE(wasStamped(door)) << door->name << " at " << cells[0].row << cells[0].column;
    }
}

// Set against a face, a cube goes into the cell beyond it: not through the floor, out of the grid or into a cube.
TEST(Level24, ACubeGoesOnlyIntoAFreeCellOfTheGrid) {
    using namespace LevelBase24;
    PlayedLevel level(24);
    const struct {
        Cell target;
        Direction dir;
        bool taken;
        Cell into;
    } cases[] = {
        {{0, 1, 1}, Direction::UP, true, {1, 1, 1}},   {{0, 1, 1}, Direction::ERROR, false, {}},
        {{2, 1, 1}, Direction::UP, false, {}},         {{1, 1, 2}, Direction::RIGHT, false, {}},
        {{1, 1, 0}, Direction::LEFT, false, {}},       {{1, 0, 1}, Direction::FORWARD, false, {}},
        {{1, 2, 1}, Direction::BACK, false, {}},       {{1, 1, 1}, Direction::FORWARD, true, {1, 0, 1}},
        {{1, 1, 1}, Direction::BACK, true, {1, 2, 1}}, {{1, 1, 1}, Direction::LEFT, true, {1, 1, 0}},
        {{0, 1, 2}, Direction::LEFT, false, {}},
    };
    for (const auto& each : cases) {
        clearGrid();
        put(item_cube1, each.target);
        put(item_cube3, {0, 1, 1});
        const bool taken = Level24::updateGridElement(at(each.target), item_cube2, each.dir);
        EXPECT_EQ(taken, each.taken) << each.target.layer << each.target.row << each.target.column;
        if (taken) {
            EXPECT_EQ(at(each.into), item_cube2);
        }
    }
    EXPECT_FALSE(Level24::updateGridElement(item_cube5, item_cube2, Direction::UP)) << "a cube outside the grid";
    EXPECT_EQ(Level24::getDirection({0, -1, 0}), Direction::ERROR) << "the bottom face";
    EXPECT_EQ(Level24::getDirection(Level24::getZeroOneVector({0.2f, 0.9f, -0.1f})), Direction::UP);
}

TEST(Level24, TakingBackAndParking) {
    using namespace LevelBase24;
    PlayedLevel level(24);
    level.tapDirectly("item_cube3");
    EXPECT_FALSE(at({0, 0, 0}));
    EXPECT_TRUE(PlayedLevel::holds(Level24::Cube3));
    EXPECT_EQ(LevelBase::openQuests.size(), 10) << "the floor's own cubes solve nothing";

    // A cube with one on top stays; one with cubes only beside it comes away.
    put(item_cube2, {1, 1, 2});
    level.tapDirectly("item_cube1");
    EXPECT_TRUE(sameCell(Level24::cellOf(item_cube1), {0, 1, 2}));
    put(item_cube8, {1, 1, 1});
    level.tapDirectly("item_cube2");
    EXPECT_FALSE(Level24::cellOf(item_cube2));

    // With no room in the inventory a cube of the grid waits on the first free spot, and with none free it stays.
    while (CameraControls::takeItem(Level24::Cube5)) {
    }
    for (int s = 0; s < 5; ++s) state.elementsOnExtra[s] = item_cube6;
    level.tapDirectly("item_cube1");
    EXPECT_EQ(state.elementsOnExtra[5], item_cube1);
    EXPECT_FALSE(Level24::cellOf(item_cube1));
    EXPECT_TRUE(level["item_cube1"]->visible);
    level.tapDirectly("item_cube8");
    EXPECT_TRUE(sameCell(Level24::cellOf(item_cube8), {1, 1, 1}));
}

TEST(Level24, TheLeftTempleIsEmptiedWithItsSecondCubeAndCubeFourAlsoOpensTheHiders) {
    using namespace LevelBase24;
    PlayedLevel level(24);
    level.tapDirectly("item_cube7");
    EXPECT_TRUE(isQuestOpen("TakeCubesInLeftTemple"));
    level.tapDirectly("item_cube8");
    EXPECT_FALSE(isQuestOpen("TakeCubesInLeftTemple"));

    item_cube4->usable = true;
    LevelBase::stampNow(rightDoorCube2);
    level.tapDirectly("item_cube4");
    EXPECT_FALSE(wasStamped(hider1)) << "the left door is still shut";
    EXPECT_FALSE(isQuestOpen("GetWeirdPuzzleCube"));
    LevelBase::stampNow(leftDoorCube1);
    state.elementsOnExtra[0] = item_cube4;
    level["item_cube4"]->visible = true;
    level.tapDirectly("item_cube4");
    for (const ElementRef hider : hiderList) EXPECT_TRUE(wasStamped(hider)) << hider->name;
    EXPECT_FALSE(leftCenterZoom->usable);
}

// A drum turns the short way to its next quarter, and a second press while a button travels counts for nothing.
TEST(Level24, DrumsTurnTheShortWayAndAPressCountsOnlyOnceTheButtonsRest) {
    using namespace LevelBase24;
    PlayedLevel level(24);
    level.play("tap firstPuzzleZoom");
    state.firstPuzzleNextHotspots[0] = hotspots4[0];
    LevelBase::stateSet(puzzle1Rotator1, 0.75f, true);
    level.stage.run(0.1f);
    EXPECT_GT(puzzle1Rotator1->current, 0.75f) << "from 0.75 to 0 it turns on through 1";
    level.stage.run(1);
    EXPECT_NEAR(puzzle1Rotator1->current, 0, 1e-4f);

    PlayedLevel fresh(24);
    fresh.play("tap firstPuzzleZoom\n tap puzzle1Button2 now\n tap puzzle1Button2");
    EXPECT_NEAR(state.firstPuzzleNextHotspots[1].position, 0.75f, 1e-4f);
    EXPECT_NEAR(state.firstPuzzleNextHotspots[3].position, 0.75f, 1e-4f);
}

// The snakes' board: a step past the end is not taken, a lock holds its snake, and the right rests open the doors.
TEST(Level24, SnakesStopAtTheirEndsObeyTheLocksAndTheirRestsOpenTheKeysDoors) {
    using namespace LevelBase24;
    PlayedLevel level(24);
    level.playThrough("RotatorPuzzle3");
    level.play("back\n tap fourthPuzzleZoom");
    level.play("tap lock2\n tap lastPuzzleButton1");
    EXPECT_NEAR(state.lastPuzzleNextHotspots[1].position, 0.2f, 1e-4f) << "snake 2 is held";
    EXPECT_NEAR(state.lastPuzzleNextHotspots[2].position, 0.4f, 1e-4f);
    level.play("tap lock3");
    EXPECT_EQ(state.currentLockedSnakeIndex, 2);
    EXPECT_FALSE(wasStamped(puzzleLastLocker2) && puzzleLastLocker2->direction > 0) << "lock 2 lets go";
    level.play("tap lock3");
    EXPECT_EQ(state.currentLockedSnakeIndex, -1);

    level.play("tap lastPuzzleButton1*4");
    EXPECT_NEAR(state.lastPuzzleNextHotspots[2].position, 1, 1e-4f);
    EXPECT_NEAR(state.lastPuzzleNextHotspots[1].position, 1, 1e-4f);
    level.play("tap lastPuzzleButton1");
    EXPECT_NEAR(state.lastPuzzleNextHotspots[1].position, 1, 1e-4f) << "at its end a snake stays";

    // The targets decide, on the next tap at this board: the doors start a while later, with the snakes still moving.
    state.lastPuzzleNextHotspots = {
        {Level24::hotspots5[0], Level24::hotspots5[1], Level24::hotspots5[4], Level24::hotspots5[5]}};
    level.tapDirectly("rdoor1");
    EXPECT_TRUE(wasStamped(rdoor1) && wasStamped(rdoor2));
    EXPECT_EQ(rdoor1->delay, 2.2f);
    EXPECT_TRUE(item_PortalKey->usable);
    EXPECT_FALSE(lastPuzzleButton3->usable || lock1->usable);
}

}  // namespace
}  // namespace vellaro
