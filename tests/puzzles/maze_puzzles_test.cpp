// The puzzles in which buttons steer something across a board.
#include <cstring>

#include "puzzles/balance_puzzle.h"
#include "puzzles/maze_puzzle.h"
#include "puzzles/multi_move_puzzle.h"
#include "puzzles/rotator_maze_puzzle.h"
#include "tests/puzzles/puzzle_test.h"

namespace vellaro {
namespace {

constexpr Placing cells{{-3, 6, 0}};
const std::string buttons = things("b", 1, 4, {{-4.5f, -4, 0}});
const std::string twoByThree = things("cell", 2, 3, cells, "solid = false") + buttons;

// The buttons' numbers in the first two puzzles.
enum { up = 1, down, left, right };

using MultiMoveTest = PuzzleTest<MultiMovePuzzle>;

TEST_F(MultiMoveTest, AllShapesMoveAsFarAsTheyCan) {
    start(twoByThree + things("shape", 1, 2, cells), [] {
        const Elements b = family("b");
        // Marks are 0 for empty, 1 for a wall and 2 for a dot, and the shapes have to end on the
        // two dots. registerShape takes the column before the row, so the second shape starts at
        // row 0, column 1.
        MultiMovePuzzle built({{0, 0, 0}, {1, 2, 2}}, positionsOf(gridOf("cell", 3)), b[0], b[1], b[2], b[3]);
        built.registerShape(element("shape1")->gameObject, 0, 0);
        built.registerShape(element("shape2")->gameObject, 1, 0);
        return built;
    });
    // The first shape has the wall below it and springs back; the second has a dot below it and
    // moves there. The next tap comes 0.04 s later, during that move, so it is lost.
    tapAll("b", {down}, 0.04f);
    EXPECT_LT(positionOf(element("shape1")).y, cells.first.y) << "it nudges against the wall";
    tapAll("b", {right}, 0.6f);
    EXPECT_EQ(positionOf(element("shape1")), cells.of(0, 0)) << "a tap during a press is ignored";
    EXPECT_EQ(positionOf(element("shape2")), cells.of(1, 1));

    // The first shape can follow only once the second has gone.
    tapAll("b", {up, right}, 0.6f);
    saveAndRestore();
    expectRecord(Spelt(3, 2, 2, 3, 0, 0, 0, 1, 2, 2, 2, 3, positionsOf(gridOf("cell", 3)), 2, 1, 0, Vector3{}, true,
                       false, 2, 0, Vector3{}, true, false, family("b")));
    const Bytes halfWay = record();
    tapAll("b", {down}, 0.1f);
    EXPECT_FALSE(puzzle.isSolved());
    run(0.5f);
    EXPECT_TRUE(puzzle.isSolved());
    expectDamageIsCaught(halfWay);
}

// A save moves the shapes only: never a wall or a dot, and never a shape into a wall or onto another. The record is the
// two sizes, the marks at 16, the places at 40, the count of shapes at 120, and each shape's cell from 124, 22 apart.
TEST_F(MultiMoveTest, ARecordThatChangesTheBoardOrPilesUpItsShapesIsRefused) {
    start(twoByThree + things("shape", 1, 2, cells), [] {
        const Elements b = family("b");
        MultiMovePuzzle built({{0, 0, 0}, {1, 2, 2}}, positionsOf(gridOf("cell", 3)), b[0], b[1], b[2], b[3]);
        built.registerShape(element("shape1")->gameObject, 0, 0);
        built.registerShape(element("shape2")->gameObject, 1, 0);
        return built;
    });
    const Bytes sound = record();
    ASSERT_FALSE(refuses(sound));
    // A cell is two ints, column then row: 124 and 128 belong to the first shape, 146 and 150 to
    // the second. The marks run row by row, so 28 is the fourth, the wall, and 32 the fifth, a
    // dot. The one change that is accepted puts a shape where play could have taken it.
    const struct {
        const char* what;
        size_t offset;
        int value;
        bool refused;
    } cases[] = {
        {"the second shape moved onto a dot", 150, 1, false},
        {"the wall made a dot", 28, MultiMovePuzzle::Dot, true},
        {"a dot made empty", 32, MultiMovePuzzle::Empty, true},
        {"the first shape moved into the wall", 128, 1, true},
        {"the second shape moved onto the first", 146, 0, true},
        {"one shape fewer", 120, 1, true},
    };
    for (const auto& each : cases) {
        Bytes damaged = sound;
        std::memcpy(&damaged.at(each.offset), &each.value, sizeof each.value);
        EXPECT_EQ(refuses(damaged), each.refused) << each.what;
    }
}

class MazeTest : public PuzzleTest<MazePuzzle> {
protected:
    // From the first cell to the middle of the last row.
    static MazePuzzle make(Grid<bool> horizontal, Grid<bool> vertical, bool wrapsX) {
        const Grid<ElementRef> markers = gridOf("cell", 3);
        const Elements b = family("b");
        // The four numbers are the start and the end, column before row. The end's row follows
        // from the number of rows, so boards of one row and of two can share this function.
        return MazePuzzle(horizontal, vertical,
                          mapCells(markers, [&](Cell cell) { return at(markers, cell)->gameObject; }), element("shape"),
                          b[0], b[1], b[2], b[3], 0, 0, 1, markers.height() - 1, wrapsX, false);
    }
    static Vector3 shape() { return positionOf(element("shape")); }
};

TEST_F(MazeTest, TheShapeGlidesToWallsAcrossTheSeamAndThroughTeleporters) {
    start(twoByThree + thing("shape", cells.first), [] {
        // True is a wall, to the right of a cell in the first grid and below it in the second.
        // With wrapsX the third entry of a row is the seam between its last and first cells. The
        // teleporter leads from column 2, row 1 to column 0, row 1.
        MazePuzzle built = make({{true, true, false}, {false, false, true}}, {{true, true, false}}, true);
        built.RegisterTeleporter(2, 1, 0, 1);
        return built;
    });
    // A wall stands to the right, so the shape sets out, is seen off its cell at 0.05 s, and is
    // home again half a second later.
    tapAll("b", {right}, 0.05f);
    EXPECT_GT(shape().x, cells.first.x);
    run(0.5f);
    EXPECT_EQ(shape(), cells.first);
    // Up leads off the board. Left crosses the open seam to column 2 and ends there, at the wall
    // to the right of column 1.
    tapAll("b", {up, left}, 0.5f);
    EXPECT_EQ(shape(), cells.of(0, 2));

    saveAndRestore();
    const Elements b = family("b");
    expectRecord(Spelt(2, 3, true, true, false, false, false, true, 1, 3, true, true, false, 2, 0, 0, 0, cells.of(0, 2),
                       Vector3{}, Vector3{}, 1, b[0], 1, b[1], 1, b[2], 1, b[3], 1, 1, true, false, 1, 2, 2.f, 1.f, 0.f,
                       1.f));
    const Bytes halfWay = record();
    // Column 2 has no wall below it, so the shape drops to row 1, where the teleporter takes it to
    // column 0.
    tapAll("b", {down}, 0.5f);
    EXPECT_EQ(shape(), cells.of(1, 0));
    tapAll("b", {right}, 0.5f);
    EXPECT_EQ(shape(), cells.of(1, 1)) << "it stops on the end although the way is open";
    EXPECT_TRUE(puzzle.isSolved());
    expectDamageIsCaught(halfWay);
}

TEST_F(MazeTest, TheShapeTurnsAtTheEdgeOfAFace) {
    start(buttons + thing("shape", {}) + thing("cell1", {}) + thing("cell2", {2, 0, 2}, "turn = {0, -90, 0}") +
              thing("cell3", {2, 0, 5}, "turn = {0, -90, 0}"),
          [] {
              return make({{false, false}}, {}, false);
          });
    tapAll("b", {right}, 0.3f);
    // This corner has the z of the first cell and the x of the second: the shape leaves one face
    // along x, goes on along z, and ends up facing as the second cell does.
    EXPECT_THAT(shape(), IsNear(Vector3{2, 0, 0}, 0.001f));
    run(0.5f);
    EXPECT_TRUE(puzzle.isSolved());
    EXPECT_THAT(element("shape")->gameObject->forward(), IsNear(Vector3::left, 0.001f));
}

class RotatorMazeTest : public PuzzleTest<RotatorMazePuzzle> {
protected:
    // The buttons run clockwise here, and these names hide the file's own enum, whose order is
    // different.
    enum { up = 1, right, down, left };

    // The pads lie outside the two by two cells: the first, where the mover starts, is left of the
    // first cell, and the second is right of the last.
    const std::string scene = things("tile", 2, 2, cells) + things("cell", 2, 2, cells, "solid = false") + buttons +
                              things("pad", 1, 2, {cells.of(0, -1), {9, -3, 0}}, "solid = false") +
                              thing("mover", cells.of(0, -1), "solid = false") + things("panel", 1, 3, {{-3, -1, 0}});

    template <class... More>
    static RotatorMazePuzzle make(More... more) {
        return RotatorMazePuzzle(element("mover"), element("pad1"), element("pad2"), gridOf("cell", 2),
                                 gridOf("tile", 2), family("b"), more...);
    }
    static void turn(int tile, int quarters) {
        for (int i = 0; i < quarters; ++i) tapAll("tile", {tile}, 0);
        run(0.8f);
    }
    static Vector3 go(int button) {
        tapAll("b", {button}, 0.5f);
        return positionOf(element("mover"));
    }
};

TEST_F(RotatorMazeTest, AStepNeedsTwoTilesThatFaceEachOther) {
    start(scene, [] { return make(); });
    EXPECT_EQ(go(right), cells.of(0, -1));
    // An unturned tile opens upwards, and a tap moves the opening a quarter clockwise. Three taps
    // point tile 1 left, at the pad, and two more point it right; tile 2 must then open left
    // before the step between them is possible.
    turn(1, 3);
    EXPECT_EQ(go(right), cells.of(0, 0));
    turn(1, 2);
    EXPECT_EQ(go(right), cells.of(0, 0));
    turn(2, 3);
    EXPECT_EQ(go(right), cells.of(0, 1));

    saveAndRestore();
    // Turns are in whole rotations: tile 1 had 3 + 2 taps, which makes 1.25, and tile 2 had 3,
    // which makes 0.75. The list has 12 places although there are 4 tiles. It is spelt twice, as
    // turns made and as turns asked for, which agree when nothing moves.
    const Spelt turns(12, 1.25f, 0.75f, List<float>(10));
    expectRecord(Spelt(-1.f, 0.f, 0.f, -1.f, turns, turns, element("mover"), family("pad"), 2, 2, family("cell"), 2, 2,
                       family("tile"), 4, family("b"), 0.f, 0.f, none, none, none, -1, element("cell2"), 1.f, 0.f, 0.f,
                       false, false, 0, -1));
    const Bytes halfWay = record();
    turn(2, 2);
    EXPECT_EQ(go(right), cells.of(0, 1)) << "only the last cell leads out";
    turn(2, 1);
    EXPECT_EQ(go(down), cells.of(1, 1));
    turn(4, 1);
    go(right);
    EXPECT_TRUE(puzzle.IsSolved());
    expectDamageIsCaught(halfWay);
}

// A record that the puzzle could not have written would strand the player: links where it was built without any stop
// every step between cells, and a tile turned past its taps no longer turns where they say.
TEST_F(RotatorMazeTest, ARecordWithLinksThatItWasBuiltWithoutOrTurnsPastItsTapsIsRefused) {
    start(scene, [] { return make(); });
    turn(1, 3);
    const Bytes sound = record();
    const auto with = [&](size_t offset, auto value) {
        Bytes damaged = sound;
        std::memcpy(&damaged[offset], &value, sizeof value);
        return damaged;
    };
    // Four floats and a count fill the first 20 bytes; 12 turns take 48 more and the next count 4,
    // which gives 72. After three taps the turn and its target are both 0.75, so a target of 2.75
    // leaves eight taps to be turned, while a turn of 1 is ahead of its target.
    constexpr size_t firstTurn = 20, firstTarget = 72;
    EXPECT_FALSE(refuses(sound));
    EXPECT_FALSE(refuses(with(firstTarget, 2.75f))) << "taps that are still to be turned";
    EXPECT_TRUE(refuses(with(sound.size() - sizeof(int), 0))) << "an empty list of links";
    EXPECT_TRUE(refuses(with(firstTurn, 1.f))) << "a turn past the taps";
    EXPECT_TRUE(refuses(with(firstTurn, -0.25f))) << "a turn back";
    EXPECT_TRUE(refuses(with(firstTarget, 1e6f))) << "more taps than a player makes";
}

TEST_F(RotatorMazeTest, ThePanelTurnsItsLinksAndItsGates) {
    start(scene, [] {
        List<bool> gates(8);
        gates[5] = true;
        return make(CellLinks{{{1, 0}, {0, 0}}}, Vector2{}, element("panel1"), element("panel2"), element("panel3"),
                    gates);
    });
    turn(1, 3);
    EXPECT_EQ(go(right), cells.of(0, -1));
    tapAll("panel", {1}, 0.7f);
    saveAndRestore();
    const Bytes halfWay = record();
    run(0.5f);
    EXPECT_EQ(go(right), cells.of(0, 0));

    turn(1, 2);
    turn(2, 3);
    EXPECT_EQ(go(right), cells.of(0, 0)) << "the link has moved to the next side";
    // These make four taps in all, after which the link again joins the two cells of the first
    // row, as it did when it was built.
    tapAll("panel", {1, 1, 1}, 1.7f);
    EXPECT_EQ(element("panel3")->current, 0);
    EXPECT_EQ(go(right), cells.of(0, 1));
    expectDamageIsCaught(halfWay);
}

using BalanceTest = PuzzleTest<BalancePuzzle>;

TEST_F(BalanceTest, TheSliderRollsDownhillAlongItsTrack) {
    const Placing nodes{{}, {0.06f, 0, 0}, {0, -0.06f, 0}};
    start(buttons + thing("board", {-3, 6, 0},
                          "scale = 100, solid = false, " + things("node", 2, 2, nodes, "solid = false") +
                              thing("slider", {}, "solid = false")),
          [] {
              const Elements n = family("board.node");
              // The track runs right from n[0] to n[1] and then down to n[3], with both stretches
              // registered from either end; n[2] is not on it. The slider starts on the crossing
              // with index 0.
              return BalancePuzzle(element("board"), family("b"), element("board.slider"),
                                   {Crossing(n[0]).addRight(n[1]), Crossing(n[1]).addLeft(n[0]).addDown(n[3]),
                                    Crossing(n[3]).addUp(n[1])},
                                   0, n[3]);
          });
    // The 0.6 s after the release give the board time to level out before the next hold. The place
    // is read in the board's own space, so the board's tilt does not enter into it.
    const auto hold = [](const char* handle, float seconds) {
        press(pixelOf(element(handle)));
        run(seconds);
        release();
        run(0.6f);
        return localPositionOf(element("board.slider"));
    };
    EXPECT_EQ(hold("b4", 1), Vector3::zero) << "no track leads down from here";
    const Vector3 onTheWay = hold("b1", 0.3f);
    EXPECT_THAT(onTheWay, IsNear(Vector3{0.03f, 0, 0}, 0.005f));
    EXPECT_EQ(hold("b4", 1), onTheWay) << "nor from the middle of a segment";

    saveAndRestore();
    const Elements n = family("board.node");
    // A crossing is written as its node and then its neighbours up, down, left and right, with
    // none where no track leads.
    expectRecord(Spelt(element("board"), 4, family("b"), element("board.slider"), n[3], 1, 3, n[0], none, none, none,
                       n[1], n[1], none, n[3], n[0], none, n[3], n[1], none, none, none, 0, 0.f, 0.f, Quaternion{},
                       false, true));
    const Bytes halfWay = record();
    // In the record the rest rotation follows the node that the slider reached last and the two tilts.
    Bytes askew = halfWay;
    const float tipped = 0.5f;
    // Before the rotation stand 28 values of 4 bytes, so byte 112 is its first component.
    std::memcpy(&askew.at(112), &tipped, sizeof tipped);
    EXPECT_TRUE(refuses(askew)) << "a board that rests turned otherwise";
    EXPECT_THAT(hold("b1", 1), IsNear(nodes.of(0, 1), 0.001f));
    puzzle.togglePuzzle(false);
    hold("b4", 1);
    EXPECT_FALSE(puzzle.isSolved());
    puzzle.togglePuzzle(true);
    hold("b4", 1);
    EXPECT_TRUE(puzzle.isSolved());
    expectDamageIsCaught(halfWay);
}

}  // namespace
}  // namespace vellaro
