// The ten panels of the level: what each is built over, its lamps, its bricks and the cells they must cover.
#include "levels/episode3/level48/script.h"

namespace vellaro::Level48 {
namespace {

using namespace LevelBase48;
using Lamps = ShapesPuzzle::Lamps;

// A square of side n over a numbered family, row by row: the first n make row 0.
Grid<ElementRef> square(const SceneList& family, int side) {
    // The family must hold at least side * side elements, since nothing here checks its length.
    Grid<ElementRef> grid = Grid<ElementRef>::blank(side, side);
    // Division gives the row and remainder the column: with side 3, element 5 lands in row 1,
    // column 2. The grid is therefore indexed row first, while the brick cells further down put
    // the column first, so {2, 1, 0} means column 2 of row 1.
    for (int i = 0; i < side * side; ++i) grid[i / side][i % side] = family[i];
    return grid;
}

// Each lamp list has one entry per line of the board, and its position says which line it belongs
// to. A line without lamps still needs its empty entry, or the later ones would shift.
ShapesPuzzle shapes(const SceneList& tiles, int side, Lamps top, Lamps bot, Lamps left, Lamps right) {
    ShapesPuzzle panel(square(tiles, side));
    panel.registerSolution(std::move(top), std::move(bot), std::move(left), std::move(right));
    return panel;
}

// Filled by position in the tables below, so the order of the fields matters. A piece gives either
// a slider or outlines and leaves the other as {}.
struct Brick {
    SceneElement brick;
    // A brick of one cell is moved by its handle; one of several is turned, and feels its way with its outlines.
    SceneElement slider = {};
    // The pieces of two cells below name one outline, those of three or four cells name two.
    List<SceneElement> outlines = {};
    // Column, row and a zero. These are not the target: the first panel's L lists {1, 2, 0}, which
    // its solution does not contain.
    List<Vector3> cells = {};
};

// Splits the piece table into four parallel lists, in which index k is always the same piece, then
// hands them to the puzzle with the cells to be covered.
TetrisPuzzle bricks(const SceneList& nodes, int side, std::initializer_list<Brick> pieces, List<Vector3> solution) {
    Elements all, sliders;
    Rows<ElementRef> outlines;
    Rows<Vector3> points;
    for (const Brick& piece : pieces) {
        // Every piece adds one entry to all four lists, even an empty slider or an empty row of
        // outlines. Skipping the empty ones would pair later bricks with the wrong handle.
        all.push_back(piece.brick);
        sliders.push_back(piece.slider);
        // The reference stays good for this pass only, because the next emplace_back may move the
        // rows.
        List<ElementRef>& mine = outlines.emplace_back();
        for (const SceneElement& outline : piece.outlines) mine.push_back(outline);
        points.push_back(piece.cells);
    }
    // The pieces were copied, as an initializer_list gives only const access, but these local
    // lists can be moved. They must not be read after this.
    TetrisPuzzle panel(square(nodes, side), std::move(all), std::move(sliders), std::move(outlines), std::move(points));
    panel.registerSolution(std::move(solution));
    return panel;
}

// Rows 1 and 2 of a board of four, whole.
const List<Vector3> middleRows{{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {0, 2, 0}, {1, 2, 0}, {2, 2, 0}, {3, 2, 0}};

// The bricks that turn wrap round their four quarters; the puzzle makes sure of it as well.
void repeating(std::initializer_list<SceneElement> turning) {
    // This goes through the handle to the scene element itself, so the element must already be set
    // when a panel is built.
    for (const SceneElement& brick : turning) brick->repeatMode = RepeatMode::Repeat;
}

}  // namespace

void buildShapePanels() {
    // With no top or bottom lamps at all the whole list is left empty; the sides still give three
    // entries, and only the middle row has a lamp.
    state.shapePuzzle1 = shapes(newP1_List, 3, {}, {}, {{}, {p1Show1_1}, {}}, {{}, {p1Show1_2}, {}});
    // Element names do not always match the panel number: the side lamps here begin with p1.
    state.shapePuzzle2 =
        shapes(newP2_List, 3, {{}, {p2Show2_Top1, p2Show2_Top2}, {}}, {{}, {p2Show2_Bot1, p2Show2_Bot2}, {}},
               {{p1Show1_Left1}, {p1Show1_Left2}, {}}, {{p1Show1_Right1}, {p1Show1_Right2}, {}});
    // The lamps agree both ways: one in each of four columns makes 4, and so does 0 + 2 + 2 + 0 at
    // the sides. Keep the totals equal when changing a board.
    state.shapePuzzle3 = shapes(newP3_List, 4, {{p3Show1_Top1}, {p3Show1_Top2}, {p3Show1_Top3}, {p3Show1_Top4}},
                                {{p3Show1_Bot1}, {p3Show1_Bot2}, {p3Show1_Bot3}, {p3Show1_Bot4}},
                                {{}, {p3Show1_Left1, p3Show1_Left2}, {p3Show1_Left3, p3Show1_Left4}, {}},
                                {{}, {p3Show1_Right1, p3Show1_Right2}, {p3Show1_Right3, p3Show1_Right4}, {}});
    state.shapePuzzle4 = shapes(
        newP4_List, 5,
        {{}, {p4show3_Top1, p4show3_Top2, p4show3_Top3}, {}, {p4show3_Top4, p4show3_Top5}, {p4show3_Top6}},
        {{}, {p4show3_Bot1, p4show3_Bot2, p4show3_Bot3}, {}, {p4show3_Bot4, p4show3_Bot5}, {p4show3_Bot6}},
        {{}, {p4show3_Left1}, {p4show3_Left2, p4show3_Left3, p4show3_Left4}, {p4show3_Left5, p4show3_Left6}, {}},
        {{}, {p4show3_Right1}, {p4show3_Right2, p4show3_Right3, p4show3_Right4}, {p4show3_Right5, p4show3_Right6}, {}});
    // The top counts 0, 3, 0, 3, 1 and the left 0, 2, 3, 1, 1, both 7 in all.
    state.shapePuzzle5 = shapes(newP5_List, 5,
                                {{},
                                 {p6show3_Top1, p6show3_Top2, p6show3_Top3},
                                 {},
                                 {p6show3_Top4, p6show3_Top5, p6show3_Top6},
                                 {p6show3_Top7}},
                                {{},
                                 {p6show3_Bot1, p6show3_Bot2, p6show3_Bot3},
                                 {},
                                 {p6show3_Bot4, p6show3_Bot5, p6show3_Bot6},
                                 {p6show3_Bot7}},
                                {{},
                                 {p6show3_Left1, p6show3_Left2},
                                 {p6show3_Left3, p6show3_Left4, p6show3_Left5},
                                 {p6show3_Left6},
                                 {p6show3_Left7}},
                                {{},
                                 {p6show3_Right1, p6show3_Right2},
                                 {p6show3_Right3, p6show3_Right4, p6show3_Right5},
                                 {p6show3_Right6},
                                 {p6show3_Right7}});
}

void buildBrickPanels() {
    repeating({p1L});
    // The sizes fit the target exactly: 3 + 1 cells for a block of two by two.
    state.tetrisPuzzle1 = bricks(empP1_List, 3,
                                 {{p1L, {}, {r1blocker1, r1blocker2}, {{1, 1, 0}, {1, 2, 0}, {2, 2, 0}}},
                                  {p1Square, sliderClick1, {}, {{2, 1, 0}}}},
                                 {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
    repeating({p2L1, p2L2});
    // Two bricks of three and two of one make the 8 cells of middleRows, which is copied here and
    // serves the next panel too.
    state.tetrisPuzzle2 = bricks(empP2_List, 4,
                                 {{p2L1, {}, {r2blocker1, r2blocker2}, {{0, 1, 0}, {0, 2, 0}, {1, 2, 0}}},
                                  {p2L2, {}, {r3blocker1, r3blocker2}, {{2, 1, 0}, {2, 0, 0}, {3, 0, 0}}},
                                  {p2Square1, sliderClick2, {}, {{0, 3, 0}}},
                                  {p2Square2, sliderClick3, {}, {{2, 3, 0}}}},
                                 middleRows);
    repeating({p3T, p3Line});
    state.tetrisPuzzle3 = bricks(empP3_List, 4,
                                 {{p3T, {}, {r5blocker1, r5blocker2}, {{1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {2, 2, 0}}},
                                  {p3Line, {}, {r4blocker1}, {{3, 1, 0}, {3, 2, 0}}},
                                  {p3Square1, sliderClick4, {}, {{1, 3, 0}}},
                                  {p3Square2, sliderClick5, {}, {{3, 3, 0}}}},
                                 middleRows);
    repeating({p4T1, p4T2, p4Line});
    // The pieces hold 4 + 4 + 2 + 1 + 1 + 1 = 13 cells, as many as the solution lists. Adding or
    // resizing a brick means changing the solution with it, or the bricks can no longer fill it
    // exactly.
    state.tetrisPuzzle4 = bricks(empP4_List, 5,
                                 {{p4T1, {}, {r7blocker1, r7blocker2}, {{1, 3, 0}, {2, 3, 0}, {1, 2, 0}, {1, 4, 0}}},
                                  {p4T2, {}, {r8blocker1, r8blocker2}, {{3, 1, 0}, {4, 0, 0}, {4, 1, 0}, {4, 2, 0}}},
                                  {p4Line, {}, {r6blocker1}, {{4, 3, 0}, {3, 3, 0}}},
                                  {p4Square1, p4sqr1Click, {}, {{0, 0, 0}}},
                                  {p4Square2, p4sqr2Click, {}, {{3, 4, 0}}},
                                  {p4Square3, p4sqr3Click, {}, {{4, 4, 0}}}},
                                 {{2, 0, 0},
                                  {3, 0, 0},
                                  {4, 0, 0},
                                  {3, 1, 0},
                                  {4, 1, 0},
                                  {1, 2, 0},
                                  {0, 3, 0},
                                  {1, 3, 0},
                                  {2, 3, 0},
                                  {3, 3, 0},
                                  {4, 3, 0},
                                  {0, 4, 0},
                                  {1, 4, 0}});
    repeating({p5Line1, p5Line2});
    // Here 4 + 2 + 2 + 1 + 1 + 1 = 11 cells must fill columns 3 and 4 of rows 0 to 2, columns 1 to
    // 4 of row 3, and {1, 4, 0}.
    state.tetrisPuzzle5 =
        bricks(empP5_List, 5,
               {{p5T1, {}, {lastBlockerT1, lastBlockerT2}, {{3, 1, 0}, {4, 0, 0}, {4, 1, 0}, {4, 2, 0}}},
                {p5Line1, {}, {lastBlocker1}, {{1, 3, 0}, {0, 3, 0}}},
                {p5Line2, {}, {lastBlocker2}, {{4, 3, 0}, {3, 3, 0}}},
                {p5Square1, p5sqr1Click, {}, {{0, 0, 0}}},
                {p5Square2, p5sqr2Click, {}, {{3, 4, 0}}},
                {p5Square3, p5sqr3Click, {}, {{4, 4, 0}}}},
               {{3, 0, 0},
                {4, 0, 0},
                {3, 1, 0},
                {4, 1, 0},
                {3, 2, 0},
                {4, 2, 0},
                {1, 3, 0},
                {2, 3, 0},
                {3, 3, 0},
                {4, 3, 0},
                {1, 4, 0}});
}

}  // namespace vellaro::Level48
