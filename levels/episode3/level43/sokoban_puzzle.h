// A grid of cells with a button at each end of every row and column. A press moves every shape of its line one cell
// its way, as far as the way is free: a shape enters an empty cell, or the cell of its own mark, where no shape of
// another mark stands. A shape that waits behind one that moves on in the same press follows it, and one that cannot
// move bumps the way it was sent and springs back. Solved when every shape rests on its own mark; from then on it
// ignores every event.
#pragma once

#include "engine/archive.h"
#include "engine/element.h"
#include "engine/level_table.h"
#include "puzzles/common/grid.h"

namespace vellaro::Level43 {

enum class GridMark { Empty, Wall, Circle, Triangle, Fingers, T };

class SokobanPuzzle {
public:
    static constexpr float shapeMoveSpeed = 10;
    static constexpr float shapeInvalidMoveOffset = 0.5f;
    static constexpr float buttonAnimationSpeed = 2;

    struct Shape {
        Shape() = default;
        Shape(ElementRef element, GridMark targetMark, int x, int y)
            : x(x), y(y), targetMark(targetMark), element(element) {}

        // Its column and row.
        int x = 0, y = 0;
        // Added to its cell's place while it bumps.
        Vector3 tempPos;
        // In the present press.
        bool wasMoved = false;
        bool isMoving = false;
        // Also what tells it from the other shapes of its grid.
        GridMark targetMark = GridMark::Empty;
        ElementRef element;

        Cell cell() const { return {y, x}; }
        void record(Archive& archive);
    };

    SokobanPuzzle() = default;
    // The grid is indexed [row][column], row 0 at the top buttons and column 0 at the left ones.
    SokobanPuzzle(Grid<GridMark> initialGrid, Grid<Vector3> gridPositions, Elements topButtons, Elements botButtons,
                  Elements leftButtons, Elements rightButtons);

    // Refuses a shape that would belong nowhere.
    void registerShape(ElementRef shapeElement, GridMark shapeTargetMark, int x, int y);

    void process(InteractionEventType type);
    bool isSolved() const;

    // Towards row 0 for a positive count, and away from it for a negative one; rows likewise towards column 0.
    void moveColUp(int colNum, int numberOfMoves);
    void moveColDown(int colNum, int numberOfMoves) { moveColUp(colNum, -numberOfMoves); }
    void moveRowLeft(int rowNum, int numberOfMoves);
    void moveRowRight(int rowNum, int numberOfMoves) { moveRowLeft(rowNum, -numberOfMoves); }

    bool canMoveTo(const Shape& movingShape, int x, int y) const;
    void updateShapePositions(float deltaTime);

    // Everything but where the shapes are is as init built it, and every shape stands where it may.
    void record(Archive& archive);

    List<Shape> shapes;
    int width = 0, height = 0;
    Grid<GridMark> grid;
    Grid<Vector3> gridWorldSpacePositions;
    Elements topButtons, botButtons, leftButtons, rightButtons;

private:
    void tap();
    // The nudge is along the shape's own axis: up for a column, right for a row.
    void moveLine(bool column, int line, int numberOfMoves);
    void requireShapesInPlace(const Archive& archive) const;
};

}  // namespace vellaro::Level43
