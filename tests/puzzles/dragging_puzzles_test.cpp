// The puzzles whose pieces follow the finger along a line.
#include <algorithm>

#include "puzzles/drag_move_puzzle.h"
#include "puzzles/slide_puzzle.h"
#include "puzzles/slider_input_puzzle.h"
#include "puzzles/tetris_puzzle.h"
#include "tests/puzzles/puzzle_test.h"

namespace vellaro {
namespace {

using testing::ElementsAre;

// Boards of 3 by 3 cells, 3 units apart in the world, with their rows running down the screen.
constexpr Placing slideCells{{0.03f, -0.03f, 0}, {0, 0.03f, 0}, {-0.03f, 0, 0}};
// Places are in the board's own space, where its scale of 100 makes a step of 0.03 three units.
// Columns advance along -y and rows along -z here, and the turn in mazeBoard lays them right and
// down on the screen.
constexpr Placing mazeCells{{0, 0.03f, 0.03f}, {0, -0.03f, 0}, {0, 0, -0.03f}};
const std::string pieceSize = "size = 0.02";

// The pieces are written inside the board's own table, so they become its children: they follow
// its turn and scale, and tests reach them as "board." and a name.
std::string board(const char* turn, const Placing& cells, const std::string& pieces) {
    return thing("board", {},
                 fmt::format("turn = {}, scale = 100, solid = false, {} {}", turn,
                             things("cell", 3, 3, cells, "solid = false"), pieces));
}
std::string slideBoard(const std::string& pieces) { return board("{0, 180, 90}", slideCells, pieces); }
std::string mazeBoard(const std::string& pieces) { return board("{-90, 0, 90}", mazeCells, pieces); }

// Drags that would cross the whole board.
constexpr Vector2 farRight{1.2f, 0}, farLeft{-1.2f, 0}, farDown{0, -1.2f}, farUp{0, 1.2f};

template <class Puzzle>
class BoardTest : public PuzzleTest<Puzzle> {
protected:
    // The base class depends on the template's parameter, so inherited names are not found
    // unqualified; hence LevelTest and PuzzleTest<Puzzle> in front of them.
    static ElementRef piece(const std::string& name) { return LevelTest::element("board." + name); }
    static Grid<ElementRef> cells() { return PuzzleTest<Puzzle>::gridOf("board.cell", 3); }
    static auto standsOn(int row, int column) { return IsNear(positionOf(cells()[row][column]), 0.01f); }

    static void push(const std::string& name, Vector2 units) {
        LevelTest::dragBy(piece(name), units, 30);
        LevelTest::run(1);
    }
};

using SlideTest = BoardTest<SlidePuzzle>;

TEST_F(SlideTest, BlocksMakeWayForTheSlider) {
    start(slideBoard(thing("slider", slideCells.of(0, 0), pieceSize) + thing("block", slideCells.of(0, 1), pieceSize)),
          [] {
              return SlidePuzzle({{6, 6, 6}, {1, 2, 5}, {1, 1, 14}}, cells(),
                                 {{piece("slider"), 0, 0}, {piece("block"), 0, 1}}, piece("slider"), 1);
          });
    const Vector3 slider = positionOf(piece("slider")), block = positionOf(piece("block"));
    expectRecordAroundTimers(
        Spelt(3, localPositionsOf(cells()), 2, piece("slider"), 0, 0, 0, 0, 0, piece("block"), 0, 1, 0, 1, 0,
              piece("slider"), 1.f, -1, 3, 6, 6, 6, 1, 2, 5, 1, 1, 14, false, 2, slider, block, 2),
        2, Spelt(10, List<Vector3>(10), 0));

    push("slider", farRight);
    EXPECT_THAT(positionOf(piece("slider")), standsOn(0, 0));
    // The block starts at row 0, column 1, in the slider's way. It can step down to row 1, but the
    // push on to column 2 is refused, and the slider's path along the first row is open.
    push("block", farDown);
    push("block", farRight);
    EXPECT_THAT(positionOf(piece("block")), standsOn(1, 1)) << "the next cell is the slider's alone";
    expectNoAllocationInAFrame();

    saveAndRestore();
    const Bytes halfWay = record();
    // Round the corner in one stroke.
    const Vector2 grip = pixelOf(piece("slider"));
    // The stroke is spelt out by hand because push would let go between its two legs, and the
    // puzzle is solved only on release. Pixel y counts upwards, so -150 is down the screen.
    press(grip);
    moveTo(grip + Vector2{150, 0}, 30);
    moveTo(grip + Vector2{150, -150}, 30);
    EXPECT_THAT(positionOf(piece("slider")), standsOn(2, 2));
    EXPECT_FALSE(puzzle.isSolved()) << "the finger is still down";
    release();
    EXPECT_TRUE(puzzle.isSolved());
    expectDamageIsCaught(halfWay);
}

TEST_F(SlideTest, ABarBlocksItsCellsAndTurnsOnlyWhereThereIsRoom) {
    start(slideBoard(thing("slider", slideCells.of(0, 0), pieceSize) +
                     thing("bar", {}, "turn = {90, 0, 0}, size = {0.085, 0.01, 0.01}")),
          [] {
              CameraControls::setElementAxis(piece("bar"), Vector3::up, RepeatMode::Repeat);
              return SlidePuzzle({{6, 22, 14}, {6, 33, 6}, {6, 22, 6}}, cells(), {{piece("slider"), 0, 0}},
                                 piece("slider"), {piece("bar")}, 1);
          });
    push("slider", farRight);
    EXPECT_THAT(positionOf(piece("slider")), standsOn(0, 0));
    // The slider stands in the corner that the bar's end would sweep, so the bar goes back to 0;
    // the opposite turn below finds its corners free.
    circle(piece("bar"), 0.25f);
    run(1.5f);
    EXPECT_EQ(piece("bar")->current, 0) << "it met the slider";

    circle(piece("bar"), -0.22f);
    run(1);
    // The two 22s have moved from the middle column to the middle row, around the 33, and the
    // cells they left hold 6. A turn of 0.22 was enough for this full quarter, because the bar
    // snaps.
    EXPECT_EQ(puzzle.puzzleLayout, (Rows<int>{{6, 6, 14}, {22, 33, 22}, {6, 6, 6}}));
    expectNoAllocationInAFrame();

    saveAndRestore();
    const Bytes halfWay = record();
    const Bytes bar = Spelt(1.f, 1, 3, 1, 1, 2, 3, 2, 0, 1, 1, 1, 1, piece("bar"), 16, 0.25f, 1, false, 3);
    EXPECT_FALSE(std::ranges::search(halfWay, bar).empty());
    push("slider", farRight);
    EXPECT_TRUE(puzzle.isSolved());
    expectDamageIsCaught(halfWay);
}

using DragMoveTest = BoardTest<DragMovePuzzle>;

TEST_F(DragMoveTest, ActivationsOpenTheWayAndAShortRowIsAnEdge) {
    start(mazeBoard(thing("slider", mazeCells.of(0, 1), pieceSize)) + things("lamp", 1, 2, {{-3, 7, 0}}), [] {
        // The activation at row 0, column 2 names the cell at row 1, column 0, the 9, which stays
        // closed until the slider has been there. The middle row has that one cell, so there is no
        // way down from the other columns.
        return DragMovePuzzle({{1, 1, 1}, {9}, {1, 2, 1}}, cells(),
                              {{0, 2, {element("lamp1")}, {1}, {0}}, {2, 0, {element("lamp2")}}}, piece("slider"), 0, 1,
                              1, true);
    });
    expectRecordAroundTimers(
        Spelt(3, 1, 1, 1, 9, 1, 2, 1, piece("slider"), 3, localPositionsOf(cells()), 2, 0, 2, 1, element("lamp1"), 1, 1,
              1, 0, 2, 0, 1, element("lamp2"), 0, 0, 0, 1, 0, 1, 0, true, 1.f, positionOf(piece("slider"))),
        1, Spelt());
    push("slider", farLeft);
    push("slider", farDown);
    EXPECT_THAT(positionOf(piece("slider")), standsOn(0, 0));
    puzzle.enablePuzzle(false);
    push("slider", farRight);
    EXPECT_THAT(positionOf(piece("slider")), standsOn(0, 0));
    puzzle.enablePuzzle(true);

    push("slider", farRight);
    push("slider", farDown);
    EXPECT_THAT(positionOf(piece("slider")), standsOn(0, 2));
    EXPECT_EQ(element("lamp1")->current, 1);
    EXPECT_FALSE(puzzle.isSolved());

    saveAndRestore();
    const Bytes halfWay = record();
    // The same two drags as at the start now pass through the opened cell and end on row 2, column
    // 0, the second activation.
    push("slider", farLeft);
    push("slider", farDown);
    EXPECT_TRUE(puzzle.isSolved());
    expectDamageIsCaught(halfWay);
}

using TetrisTest = BoardTest<TetrisPuzzle>;

TEST_F(TetrisTest, PiecesTurnAndSlideOnlyIntoFreeCells) {
    // Both turning pieces start with their second cell to the right of their first.
    const std::string arm = pieceSize + ", " + thing("arm", mazeCells.columnStep, pieceSize);
    start(mazeBoard(thing("middle", mazeCells.of(1, 1), arm) + thing("corner", mazeCells.of(0, 0), arm) +
                    thing("single", mazeCells.of(2, 1), pieceSize) + thing("grip", mazeCells.of(2, 1), "size = 0.025")),
          [] {
              // Points are column first, the reverse of Placing::of: {2, 1, 0} is row 1, column 2,
              // the arm of the middle piece. The lists run parallel, so the third piece has a
              // grip, no arm and one point.
              TetrisPuzzle built(cells(), {piece("middle"), piece("corner"), piece("single")},
                                 {none, none, piece("grip")}, {{piece("middle.arm")}, {piece("corner.arm")}, {}},
                                 {{{1, 1, 0}, {2, 1, 0}}, {{0, 0, 0}, {1, 0, 0}}, {{1, 2, 0}}});
              built.registerSolution({{0, 2, 0}, {1, 2, 0}});
              return built;
          });
    // This half turn would carry the arm down through row 2, column 1, where the single piece
    // stands.
    circle(piece("middle"), -0.5f);
    run(1);
    EXPECT_EQ(piece("middle")->current, 0) << "the far side is free, but the way there is not";
    circle(piece("corner"), 0.25f);
    run(1);
    EXPECT_EQ(piece("corner")->current, 0) << "off the board";
    push("grip", farUp);
    EXPECT_THAT(positionOf(piece("single")), standsOn(2, 1));

    push("grip", {-0.35f, 0});
    EXPECT_THAT(positionOf(piece("single")), standsOn(2, 0));
    EXPECT_THAT(positionOf(piece("grip")), standsOn(2, 0));
    EXPECT_FALSE(puzzle.solved);
    expectNoAllocationInAFrame();
    // A touch without motion on a node forgets the last axis, which makes the record below exact.
    tap(piece("grip"));

    saveAndRestore();
    const Bytes halfWay = record();
    // The bricks, points and solutions are spelt from the puzzle's own fields, so this checks
    // their place and form in the record, not their values.
    expectRecordAroundTimers(Spelt(3, 3, cells(), 3, puzzle.bricks, 3, none, none, piece("grip"), 3, puzzle.points, 2,
                                   puzzle.solutions, false, false, Vector3{}, 3, 0, 0, 0),
                             1, Spelt(3, true, piece("middle.arm"), true, piece("corner.arm"), false));

    // With the single piece gone to column 0, the arm can swing down. A turn of 0.2 ends as a full
    // quarter, and row 2 is then filled at columns 0 and 1, which is the registered solution.
    circle(piece("middle"), -0.2f);
    run(1);
    EXPECT_THAT(positionOf(piece("middle.arm")), standsOn(2, 1));
    EXPECT_TRUE(puzzle.solved);
    expectDamageIsCaught(halfWay);
}

using SliderInputTest = PuzzleTest<SliderInputPuzzle>;

TEST_F(SliderInputTest, CoupledSlidersSnapToTheirStops) {
    start(things("s", 2, 1, {}), [] {
        SliderInputPuzzle built(family("s"), 4, {2, 1}, -0.25f, 0, {{0, 0.5f}}, 2);
        built.RegisterSolution({0, 4});
        // Solutions are given in stops out of 4, so {4, 3} means the values 1 and 0.75.
        built.RegisterSolution({4, 3});
        return built;
    });
    const auto values = [] { return List<float>{element("s1")->current, element("s2")->current}; };
    // The second slider follows at half the first's travel: when the first reaches 1, the second
    // has come to 0.5, which is stop 2 and one short of the solution.
    dragBy(element("s1"), {2.8f, 0});
    run(0.5f);
    EXPECT_THAT(values(), ElementsAre(1, 0.5f)) << "the second stops when the first is at its end";
    EXPECT_FALSE(puzzle.isSolved());

    saveAndRestore();
    dragBy(element("s2"), {0.8f, 0});
    run(0.5f);
    EXPECT_TRUE(puzzle.isSolved());
    // A solved puzzle holds its sliders, so this drag leaves both values alone.
    dragBy(element("s2"), {-2, 0});
    EXPECT_THAT(values(), ElementsAre(1, 0.75f));
}

}  // namespace
}  // namespace vellaro
