// Four buttons that move every shape on a grid one cell at once, as far as walls and other shapes allow. It is solved
// when every shape rests on a dot.
#pragma once

#include "puzzles/common/puzzle.h"

namespace vellaro {

class MultiMovePuzzle : public Recorded<MultiMovePuzzle> {
public:
    enum GridMark { Empty, Wall, Dot };

    static constexpr float shapeMoveSpeed = 10;
    static constexpr float shapeInvalidMoveOffset = 0.5f;
    static constexpr float buttonAnimationSpeed = 2;

    struct Shape {
        // Its column and row.
        int x = 0, y = 0;
        // The nudge of a shape that could not move.
        Vector3 tempPos;
        // In the present press.
        bool wasMoved = false;
        bool isMoving = false;
        ObjectRef transform;

        Cell cell() const { return {y, x}; }
        void record(Archive& archive) { archive(x, y, tempPos, wasMoved, isMoving); }
    };

    MultiMovePuzzle() = default;
    MultiMovePuzzle(Grid<int> initialGrid, Grid<Vector3> gridPositions, ElementRef buttonUp, ElementRef buttonDown,
                    ElementRef buttonLeft, ElementRef buttonRight);

    void registerShape(ObjectRef shapeTransform, int x, int y);

    void moveUp(int numberOfMoves) { moveAll({-numberOfMoves, 0}, Vector3::up * numberOfMoves); }
    void moveDown(int numberOfMoves) { moveUp(-numberOfMoves); }
    void moveLeft(int numberOfMoves) { moveAll({0, -numberOfMoves}, Vector3::right * numberOfMoves); }
    void moveRight(int numberOfMoves) { moveLeft(-numberOfMoves); }

    void process(InteractionEventType type);
    bool isSolved() const;
    void record(Archive& archive);

    int width = 0, height = 0;
    Grid<int> grid;
    Grid<Vector3> gridWorldSpacePositions;
    List<Shape> shapes;
    ElementRef buttonUp, buttonDown, buttonLeft, buttonRight;

private:
    void tap();
    // The nudge is in a shape's own axes.
    void moveAll(Cell step, Vector3 nudge);
    bool canMoveTo(const Shape& movingShape, Cell cell) const;
    void updateShapePositions(float deltaTime);
};

}  // namespace vellaro
