// The construction of level 52's puzzles: what each board holds, and the answers of the pillars and the risers.
#include "levels/episode3/level52/script.h"

namespace vellaro::Level52 {
namespace {

using namespace LevelBase52;
using enum DropPuzzle::Orientation;

void buildPillars(PillarsPuzzle& puzzle, const SceneList& tubes, const SceneList& plates, const Rows<int>& answer) {
    // Set while the pillars still clamp, so that the first stays on the quarter at 1 until it is turned.
    const float tubeStarts[] = {1, 0.25f, 0.5f}, plateStarts[] = {0.5f, 0.5f, 0};
    for (int i = 0; i < 3; ++i) {
        stateSet(tubes[i], tubeStarts[i], true);
        stateSet(plates[i], plateStarts[i], true);
    }
    puzzle = PillarsPuzzle(tubes, plates);
    puzzle.registerSolution(answer);
}

// The cells of a board, row by row from the top, by the number that each cell of (row, column) has.
Grid<ElementRef> cells(const SceneList& family, int rows, int columns, int (*number)(int row, int column)) {
    Grid<ElementRef> grid = Grid<ElementRef>::blank(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) grid[r][c] = family[number(r, c) - 1];
    }
    return grid;
}

// The spacing of a board is that of its first column's first two cells.
float spacing(const Grid<ElementRef>& grid) {
    return distance(grid[0][0]->gameObject->position(), grid[1][0]->gameObject->position());
}

DropPuzzle board(Grid<ElementRef> grid, Elements supports, Elements pieces, Elements blocks,
                 List<DropPuzzle::Orientation> kinds, ElementRef reset, ElementRef cover) {
    const float distMin = spacing(grid);
    return {std::move(grid), std::move(supports), std::move(pieces), std::move(blocks), std::move(kinds), reset, cover,
            distMin};
}

Elements byNumber(const SceneList& family, std::initializer_list<int> numbers) {
    Elements chosen;
    for (const int n : numbers) chosen.push_back(family[n - 1]);
    return chosen;
}

void buildBoards() {
    state.dropPuzzle1 = board(cells(empP1_List, 4, 2, [](int r, int c) { return 2 * r + c + 1; }), p1DropperList,
                              p1SolutionList, {}, {LowerRight, UpperRight, LowerLeft, UpperLeft}, p1Reset, reset1Hider);
    state.dropPuzzle2 =
        board(cells(empP2_List, 5, 2, [](int r, int c) { return 2 * r + c + 1; }), p2DropperList, p2SolutionList,
              {empP2_10}, {LowerRight, LowerLeft, UpperRight, UpperLeft}, p2reset, reset2Hider);
    state.dropPuzzle3 =
        board(cells(empP3_List, 6, 3, [](int r, int c) { return 3 * r + c + 1; }), p3DropperList, p3SolutionList,
              {empP3_3, empP3_7, empP3_16}, {Right, Left, Left, Right, Middle}, p3reset, reset3Hider);
    // The walkway's board is numbered from its far corner.
    state.dropPuzzle4 =
        board(cells(empP4_List, 9, 4, [](int r, int c) { return 36 - 4 * r - c; }),
              byNumber(p4DropperList, {22, 21, 20, 18, 17, 16, 15, 14, 13, 12, 19, 11, 10, 9, 8, 7, 5, 4, 3, 1, 6, 2}),
              byNumber(p4SolutionList, {9, 10, 8, 7, 6, 3, 5, 2, 4, 1}), {empP4_27, empP4_23, empP4_22, empP4_15},
              {Left, Right, Left, Right, Left, Left, Right, Right, Right, Left}, p4reset, reset4Hider);
    state.dropPuzzle5 =
        board(cells(empP5_List, 9, 6, [](int r, int c) { return 6 * r + c + 1; }), p5DropperList, p5SolutionList,
              {empP5_12, empP5_19, empP5_22, empP5_38, empP5_47},
              {Left, Middle, Right, Left, Left, Right, Right, Right, Right, Left, Left, Left, Middle, Right, Middle},
              p5eset, reset5Hider);
}

}  // namespace

void buildPuzzles() {
    buildPillars(state.pillarsPuzzle1, leftPuzzleRotList, startLefttRotatorList, {{1, 1}, {2, 0}, {1, 2}});
    buildPillars(state.pillarsPuzzle2, rightPuzzleRotList, startRightRotatorList, {{3, 1}, {0, 0}, {1, 2}});
    buildBoards();
    state.boxPuzzle1 = BoxPuzzle(riserP1_List);
    state.boxPuzzle1.registerSolution({3, 1, 3, 3, 1, 3, 3, 1, 3});
    state.boxPuzzle2 = BoxPuzzle(riserP2_List);
    state.boxPuzzle2.registerSolution({3, 2, 1, 3, 2, 1, 3, 2, 1});
}

}  // namespace vellaro::Level52
