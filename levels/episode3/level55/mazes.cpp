#include "levels/episode3/level55/mazes.h"

#include <functional>
#include <initializer_list>

#include "levels/episode3/level55/objects.h"

namespace vellaro::Level55 {
namespace {

using namespace LevelBase55;

// A wall between two cells of a row is at [row, column of the left one]; one between two cells of a column is at
// [row of the upper one, column].
Grid<bool> walls(int rows, int columns, std::initializer_list<Cell> closed) {
    Grid<bool> grid = Grid<bool>::blank(rows, columns);
    for (const Cell wall : closed) grid[wall.row][wall.column] = true;
    return grid;
}

// The board's cell markers, [row][column], where cell (x, y) has the marker of that number in the list.
Grid<ObjectRef> markers(const Elements& list, int rows, int columns, const std::function<int(int x, int y)>& number) {
    Grid<ObjectRef> grid = Grid<ObjectRef>::blank(rows, columns);
    forEachCell(grid, [&](Cell cell) { at(grid, cell) = list[number(cell.column, cell.row) - 1]->gameObject; });
    return grid;
}

// The column's board runs round its four faces, four columns to a face, each face numbered row by row.
int columnCell(int x, int y) { return 16 * (x / 4) + 4 * y + x % 4 + 1; }

}  // namespace

Mazes Mazes::build() {
    const auto rowByRow = [](int columns) { return [=](int x, int y) { return columns * y + x + 1; }; };
    return {
        .mazePuzzle1 = {walls(3, 2, {}), walls(2, 3, {}), markers(empP1SlotList, 3, 3, rowByRow(3)), p1movable, p1b2,
                        p1b3, p1b1, p1b4, 0, 2, 2, 0, false, false},
        .mazePuzzle2 = {walls(5, 4, {{1, 2}, {3, 0}}), walls(4, 5, {{0, 4}, {1, 0}, {2, 4}}),
                        markers(empP2SlotList, 5, 5, rowByRow(5)), p2movable, p2b2, p2b3, p2b1, p2b4, 0, 4, 2, 1, false,
                        false},
        .mazePuzzle3 = {walls(7, 4, {{0, 0}, {1, 1}, {2, 2}, {5, 1}, {6, 2}}),
                        walls(6, 5, {{0, 1}, {1, 4}, {3, 0}, {3, 3}, {3, 4}, {5, 0}, {5, 2}}),
                        markers(empP3SlotList, 7, 5, rowByRow(5)), p3movable, p3b2, p3b3, p3b1, p3b4, 4, 2, 1, 6, false,
                        false},
        // Its rows wrap round the column, so the last column of walls is the seam, which is open.
        .mazePuzzle5 = {walls(4, 16,
                              {{0, 6},
                               {0, 8},
                               {0, 14},
                               {1, 0},
                               {1, 4},
                               {1, 10},
                               {2, 0},
                               {2, 8},
                               {3, 4},
                               {3, 6},
                               {3, 9},
                               {3, 12},
                               {3, 14}}),
                        walls(3, 16, {{0, 13}, {1, 5}, {1, 10}}), markers(empP5SlotList, 4, 16, columnCell), p5movable,
                        Elements{p5s1b2, p5s2b2, p5s3b2, p5s4b2}, Elements{p5s1b3, p5s2b3, p5s3b3, p5s4b3},
                        Elements{p5s1b1, p5s2b1, p5s3b1, p5s4b1}, Elements{p5s1b4, p5s2b4, p5s3b4, p5s4b4}, 2, 1, 10, 2,
                        true, false},
        // The key's markers are numbered column by column, from the bottom right.
        .mazePuzzle6 = {walls(5, 4, {{1, 0}}), walls(4, 5, {{0, 4}, {3, 0}}),
                        markers(empPSList, 5, 5, [](int x, int y) { return 25 - y - 5 * x; }), pSecretMovable,
                        secretButton2, secretButton4, secretButton1, secretButton3, 4, 4, 0, 3, false, false},
    };
}

void Mazes::process(InteractionEventType type, bool keyPlaced) {
    for (MazePuzzle* maze : {&mazePuzzle1, &mazePuzzle2, &mazePuzzle3, &mazePuzzle5}) maze->process(type);
    if (keyPlaced) mazePuzzle6.process(type);
}

}  // namespace vellaro::Level55
