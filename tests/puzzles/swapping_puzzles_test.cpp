// The puzzles in which the player picks a piece and then the place for it.
#include <limits>

#include "platform/scene/line_renderer.h"
#include "puzzles/adjacent_cubes_puzzle.h"
#include "puzzles/laser_reflection_puzzle.h"
#include "puzzles/slot_puzzle.h"
#include "puzzles/swap_rotator_puzzle.h"
#include "tests/puzzles/puzzle_test.h"

namespace vellaro {
namespace {

using testing::ElementsAre;

// Cell (row, column) lies at (-3 + 3 * column, 3 - 3 * row, 0), so of(0, 1) is (0, 3, 0). The
// tests build their tables with it and also check positions against it, so a change here moves
// both sides together.
constexpr Placing cells{{-3, 3, 0}};

class SwapRotatorTest : public PuzzleTest<SwapRotatorPuzzle> {
protected:
    // Two tiles side by side. Only the second one's right edge and the first one's left edge differ in colour, so they
    // must change places, and the rotator must be flipped.
    SwapRotatorTest() {
        start(things("tile", 1, 2, cells) + thing("rotator", {-1.5f, 6, 0}), [] {
            using enum SwapColors;
            const Grid<ElementRef> tiles = gridOf("tile", 2);
            return SwapRotatorPuzzle(
                tiles, positionsOf(tiles), {{element("rotator")}}, {},
                {{{{Mustard, Mustard, Mustard, Burgundy}}, {{Mustard, Mustard, Burgundy, Burgundy}}}},
                {{{{Mustard, Burgundy}}}}, {}, LevelBase::regularHotspots(2));
        });
    }

    // The record of a tile bound for the cell it started in, raised by its float level: tile(1, 2,
    // false) names tile2 and a target two units forward of (0, 3, 0). It is the target that is
    // written, not the present position, so a record can be compared while the tile still glides.
    static Spelt tile(int column, float floatLevel, bool waiting) {
        return Spelt(family("tile")[column], cells.of(0, column) + Vector3::forward * floatLevel, waiting, floatLevel,
                     column, 0, 4, 0, 0, column, 1);
    }
    static Spelt board() {
        return Spelt(1, 2, cells.of(0, 0), cells.of(0, 1), 1, 1, 2, 0, 1, element("rotator"), 0, 0, 0);
    }
};

TEST_F(SwapRotatorTest, TilesAndRotatorsMustMatch) {
    // The second tap on a lifted tile puts it down again where it was.
    tapAll("tile", {1, 1}, 0.3f);
    EXPECT_EQ(positionOf(element("tile1")), cells.of(0, 0));
    tapAll("tile", {1}, 0.3f);
    saveAndRestore();
    // The flag after the board tells whether a tile is held; if so, that tile's record follows
    // once more.
    expectRecord(Spelt(true, 2, 1, 2, tile(0, 1, true), false, tile(1, 0, false), false, board(), true,
                       tile(0, 1, true), false));

    tap(element("tile2"));
    // A true after a tile announces its partner, whose record is nested right there: tile2 carries
    // tile1. Nothing is held any more, so the last flag is false.
    expectRecord(Spelt(true, 2, 1, 2, tile(0, 1, true), false, tile(1, 2, false), true, tile(0, 1, true), false,
                       board(), false));
    // Taken with the swap under way, so that the damage done at the end also strikes the nested
    // partner.
    const Bytes halfWay = record();
    saveAndRestore();
    EXPECT_EQ(positionOf(element("tile1")), cells.of(0, 1));
    EXPECT_EQ(positionOf(element("tile2")), cells.of(0, 0));
    EXPECT_FALSE(puzzle.isSolved());

    tap(element("rotator"));
    EXPECT_TRUE(puzzle.isSolved());
    // No step is run before the next check, so setState must place the tiles at once and not let
    // them glide.
    puzzle.setState({{0, 1}}, {{1}}, {});
    EXPECT_EQ(positionOf(element("tile1")), cells.of(0, 0));
    EXPECT_FALSE(puzzle.isSolved());
    expectDamageIsCaught(halfWay);
}

TEST_F(SwapRotatorTest, EndlessPartnerRecordsAreRefused) {
    // Both tiles end in the flag that announces a partner, so 50,000 pairs make a chain of 100,000
    // nested records that never comes to a false. The load has to end in a FormatError, the one
    // exception that counts as a refusal.
    const Spelt first(tile(0, 1, true), true), second(tile(1, 2, false), true);
    EXPECT_TRUE(refuses(Spelt(true, 2, 1, 2, List<Spelt>(50'000, Spelt(first, second)))));
}

// A tile rests, or floats one or two levels up, and glides to a place that can be reached.
TEST_F(SwapRotatorTest, ATileOffItsLevelsOrBoundForNowhereIsRefused) {
    constexpr float endless = std::numeric_limits<float>::infinity();
    // In the first four rows the target agrees with the level, so the level alone decides: 2 is
    // read, while 3, 0.5 and -1 are refused. The last row has a good level, and only its infinite
    // height can be the reason.
    const struct {
        float floatLevel;
        Vector3 target;
        bool refused;
    } cases[] = {
        {2, cells.of(0, 0) + Vector3::forward * 2, false},
        {3, cells.of(0, 0) + Vector3::forward * 3, true},
        {0.5f, cells.of(0, 0) + Vector3::forward * 0.5f, true},
        {-1, cells.of(0, 0) - Vector3::forward, true},
        {1, {0, endless, 0}, true},
    };
    for (const auto& each : cases) {
        // The fields of tile() for column 0, but with target and level chosen freely.
        const Spelt first(family("tile")[0], each.target, true, each.floatLevel, 0, 0, 4, 0, 0, 0, 1);
        EXPECT_EQ(refuses(Spelt(true, 2, 1, 2, first, false, tile(1, 0, false), false, board(), false)), each.refused)
            << "floating " << each.floatLevel << " towards " << each.target.y;
    }
}

class LaserReflectionTest : public PuzzleTest<LaserReflectionPuzzle> {
protected:
    using enum LaserReflectionPuzzle::Direction;
    // The same cells in the units of the holder, which is scaled by 100: of(0, 1) is (0, 0.03, 0)
    // here and (0, 3, 0) in the world, just as in `cells`. The two must be changed together.
    static constexpr Placing local{{-0.03f, 0.03f, 0}, {0.03f, 0, 0}, {0, -0.03f, 0}};

    // The beam starts in the first cell, going right, and must come down the middle column. The middle row is short.
    void startWith(int markOfMiddle, int mirrorColumn) {
        // The mirrors are children of the holder, hence their paths holder.good and holder.bad.
        // Without `solid = false` they would get colliders in the very cells where the areas are
        // to be tapped.
        const std::string mirrors =
            thing("good", local.of(0, mirrorColumn), "solid = false") + thing("bad", local.of(1, 0), "solid = false");
        start(things("area", 3, 3, cells) + things("ice", 1, 2, {{0, -7, 0}}) +
                  thing("holder", {}, "scale = 100, solid = false, " + mirrors),
              [=] {
                  const Rows<int> layout{{8, markOfMiddle, 2}, {2, 2}, {1, 16, 1}};
                  auto objects = mapCells(layout, [](Cell) { return LaserReflectionPuzzle::SwapElement{}; });
                  // A beam that comes from the left leaves this mirror downwards. The other one is
                  // open to the top and the right, so the same beam ends on its back.
                  objects[0][mirrorColumn] = {element("holder.good"), Down | Left};
                  objects[1][0] = {element("holder.bad"), Up | Right};
                  // The areas stand in full rows of three, though the middle row of the layout has
                  // two cells. Cell (2, 1) takes index 2 * 3 + 1 = 7, which is area8, and area6
                  // belongs to no cell.
                  return LaserReflectionPuzzle(
                      layout, objects, mapCells(layout, [](Cell c) { return family("area")[c.row * 3 + c.column]; }),
                      mapCells(layout, [](Cell c) { return local.of(c.row, c.column); }), {0, 0, Right}, {2, 1, Up},
                      true, family("ice"));
              });
    }
};

TEST_F(LaserReflectionTest, MirrorsAreMovedAndSwappedToLeadTheBeam) {
    startWith(2, 2);
    EXPECT_EQ(puzzle.lines.size(), 1) << "the beam ends where the next row has no cell";
    // Moves the bad mirror from its cell (1, 0) to the free cell (0, 1), in the beam's way.
    tapAll("area", {4, 2}, 0.3f);
    EXPECT_EQ(puzzle.lines.back().end, (Cell{0, 1})) << "it ends on the back of a mirror";
    // Swaps the two mirrors without a pause, so the record below catches them on their way, and
    // the restored level has to finish the move before it is solved.
    tapAll("area", {2, 3}, 0);
    puzzle.resetSelected();
    EXPECT_FALSE(puzzle.isSolved());
    const Bytes halfWay = record();

    saveAndRestore();
    EXPECT_TRUE(puzzle.isSolved());
    EXPECT_THAT(positionOf(element("holder.good")), IsNear(cells.of(0, 1), 0.001f));
    // The leg of the beam from the good mirror down to the goal.
    EXPECT_THAT(GameObject::find("LaserLink 01")->get<LineRenderer>()->positions,
                ElementsAre(IsNear(cells.of(0, 1), 0.001f), IsNear(cells.of(2, 1), 0.001f)));
    // Directions are written as bits. The start gives Right as 8 and the goal gives Up as 1, so
    // the bad mirror's Up | Right is 9, and the good one's Down | Left is 6.
    expectRecord(Spelt(3, 8, 2, 2, 2, 2, 1, 16, 1, 3, puzzle.areas, 3, puzzle.gridPositions, 2, family("ice"), 0, 0, 8,
                       2, 1, 1, true, true, false, 0.15f, 0, 0.15f, -1, 1, -1, 2, 0.f, 3, true, false, true, 6,
                       element("holder.good"), true, 9, element("holder.bad"), true, false, false, true, false, false,
                       false));
    expectNoAllocationInAFrame();

    // Disabling takes back the solved state but leaves the links in the scene until deleteLines()
    // is called.
    puzzle.enablePuzzle(false, false);
    EXPECT_FALSE(puzzle.isSolved());
    EXPECT_TRUE(GameObject::find("LaserLink 01"));
    puzzle.deleteLines();
    EXPECT_FALSE(GameObject::find("LaserLink 01"));
    expectDamageIsCaught(halfWay);
}

TEST_F(LaserReflectionTest, TheBeamMeltsTheIceThatStopsIt) {
    startWith(34, 1);
    // Frames have gone by while startLevel() waited for the camera. Loading again puts the ice
    // back and runs a single step, so the times below count from a fresh start.
    reload();
    run(0.2f);
    EXPECT_FALSE(element("ice1")->visible);
    EXPECT_TRUE(element("ice2")->visible);
    EXPECT_FALSE(puzzle.isSolved());
    run(0.2f);
    EXPECT_FALSE(element("ice2")->visible);
    EXPECT_TRUE(puzzle.isSolved());
}

using AdjacentCubesTest = PuzzleTest<AdjacentCubesPuzzle>;

TEST_F(AdjacentCubesTest, CubesAreMovedIntoGroups) {
    // Steps of 6 put the four cubes on the corners of the board, in sockets 1, 3, 7 and 9. This
    // must agree with the ones in the layout below.
    start(things("socket", 3, 3, cells) + things("cube", 2, 2, {cells.first, {6, 0, 0}, {0, -6, 0}}, "size = 0.8") +
              things("dial", 1, 4, {{-4, -7, 0}}),
          [] {
              AdjacentCubesPuzzle built(gridOf("socket", 3), gridOf("socket", 3), family("cube"), family("dial"),
                                        {{1, 0, 1}, {0, 0, 0}, {1, 0, 1}});
              // Two groups of two. At the end the cubes stand in sockets 3 and 6, and in 7 and 8.
              built.registerSolution({2, 2});
              return built;
          });
    tapAll("socket", {1}, 0.5f);
    EXPECT_THAT(positionOf(element("cube1")), IsNear(cells.first + Vector3::back * 2, 0.01f));
    tapAll("socket", {3}, 1);
    tapAll("cube", {1}, 1);
    EXPECT_THAT(positionOf(element("cube1")), IsNear(cells.first, 0.1f)) << "not into a full socket, but back";
    tapAll("socket", {1, 5}, 1);
    EXPECT_THAT(puzzle.counts, ElementsAre(0, 0, 0, 0)) << "diagonals do not touch";
    tapAll("socket", {5, 6}, 1.2f);
    // The cubes in sockets 3, 6 and 9 now form a column, and the middle one touches two others:
    // two of the dial's six steps.
    EXPECT_FLOAT_EQ(element("dial2")->current, 2 / 6.f);
    expectNoAllocationInAFrame();

    // Lifts the cube in the last corner. The layout in the record still marks its cell with 1, but
    // it no longer counts as a neighbour, which leaves the counts at 1, 1, 0, 0.
    tapAll("socket", {9}, 0.5f);
    saveAndRestore();
    expectRecord(Spelt(3, 3, family("socket"), 4, family("cube"), 4, family("dial"), 3, 3, family("socket"), 4, 1, 1, 0,
                       0, 3, 3, 0, 0, 1, 0, 0, 1, 1, 0, 1, 2, 2, 2, false, false, 3, 2, 2, -1, -1, 0, 4, 1, 1, 1, 0, 0,
                       0));
    const Bytes halfWay = record();
    tapAll("socket", {8}, 0.5f);
    EXPECT_FALSE(puzzle.solved) << "the dials are still turning";
    run(0.5f);
    EXPECT_TRUE(puzzle.solved);
    expectDamageIsCaught(halfWay);
}

// A row with a gap: the second socket takes no cube, so the first cube can only go round it, and a save keeps it so.
TEST_F(AdjacentCubesTest, ABlockedSocketTakesNoCubeAndOutlivesASave) {
    start(things("socket", 1, 4, cells) + things("cube", 1, 2, {cells.first, {9, 0, 0}}, "size = 0.8") +
              things("dial", 1, 2, {{-4, -7, 0}}),
          [] {
              AdjacentCubesPuzzle built(gridOf("socket", 4), gridOf("socket", 4), family("cube"), family("dial"),
                                        {{1, 2, 0, 1}});
              built.registerSolution({2});
              return built;
          });
    tapAll("socket", {1, 2}, 1);
    EXPECT_THAT(positionOf(element("cube1")), IsNear(cells.first + Vector3::back * 2, 0.01f)) << "held, not moved";
    saveAndRestore();
    EXPECT_THAT(puzzle.layout, ElementsAre(ElementsAre(1, 2, 0, 1))) << "the save was read";
    // Socket 3 lies beside the second cube in socket 4, and that makes the one group of two.
    tapAll("socket", {3}, 1.5f);
    EXPECT_THAT(positionOf(element("cube1")), IsNear(cells.of(0, 2), 0.1f));
    EXPECT_TRUE(puzzle.solved);

    // The layout follows the grid, the cubes, the dials, the tap areas and the counts; 3 marks nothing that a board is
    // built with.
    const Bytes sound = record();
    // Each of these entries takes one int: 6 + 3 + 3 + 6 + 3, and 2 for the layout's own rows and
    // columns, make 23. With ints of four bytes the first cell is at byte 92 and the blocked one,
    // changed below, at 96. A new field ahead of the layout must be added here too.
    const int layoutAt = sizeof(int) * ((2 + 4) + (1 + 2) + (1 + 2) + (2 + 4) + (1 + 2) + 2);
    for (const int mark : {0, 1, 2, 3, -1}) {
        Bytes changed = sound;
        std::memcpy(&changed[layoutAt + sizeof(int)], &mark, sizeof mark);
        EXPECT_EQ(refuses(changed), mark == 3 || mark == -1) << mark;
    }
}

class SlotTest : public PuzzleTest<SlotPuzzle> {
protected:
    void startWith(int dials, const Rows<int>& increments, const List<int>& solution) {
        // Each stone starts in a slot at the same position. The slots are not solid, so that the
        // taps reach the stones.
        start(things("slot", 1, 2, cells, "solid = false, turn = {0, 180, 0}") + things("stone", 1, 2, cells) +
                  things("dial", 1, dials, {{-3, 7, 0}}) + things("part", 1, 3, {{-3, -2, 0}}),
              [=] {
                  const Elements parts = family("part");
                  SlotPuzzle built(family("slot"), family("stone"), family("dial"), parts[0], parts[1], parts[2],
                                   increments);
                  built.registerSolution(solution);
                  return built;
              });
    }
    // Pulls the handle down and then waits long enough for a reading to run to its end, or to be
    // undone, before anything is checked.
    static void pull(float units) {
        dragBy(element("part3"), {0, -units});
        run(8);
    }
};

TEST_F(SlotTest, TheOrderOfTheStonesProgramsTheDials) {
    // The increments add up to 3, as do the solution's 1 + 2. The first pull fails with the same
    // stones that solve it later, and what changes in between is their order.
    startWith(2, {{1}, {0, 1, 1}}, {1, 2});
    pull(0.8f);
    EXPECT_FALSE(puzzle.solved);
    EXPECT_EQ(element("dial1")->current, 0) << "a wrong reading is undone";

    tapAll("stone", {1, 1}, 1);
    EXPECT_THAT(positionOf(element("stone1")), IsNear(cells.of(0, 0), 0.1f));
    tapAll("stone", {1, 2}, 1.5f);
    EXPECT_THAT(positionOf(element("stone1")), IsNear(cells.of(0, 1), 0.1f));
    pull(0.6f);
    EXPECT_FALSE(puzzle.solved);
    // The handle has stayed where the last pull left it: 0.6 and 0.2 make the 0.8 that set off the
    // first reading.
    pull(0.2f);
    EXPECT_TRUE(puzzle.solved);
}

TEST_F(SlotTest, ASingleDialAndAFullTurnDoNotJamIt) {
    startWith(1, {{6}, {1}}, {2});
    pull(1);
    EXPECT_TRUE(puzzle.solved);
}

}  // namespace
}  // namespace vellaro
