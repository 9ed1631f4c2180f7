/*
 * Moves all shapes one cell in the same direction at each button press. moveAll changes the
 * logical cells at once, and the updates that follow glide the scene objects after them or play a
 * nudge for those that were blocked. The board is solved when every shape rests on a dot, and from
 * then on events are ignored.
 */
#include "puzzles/multi_move_puzzle.h"

#include <algorithm>

#include "engine/level_flow.h"
#include "puzzles/common/buttons.h"
#include "puzzles/common/records.h"

namespace vellaro {

MultiMovePuzzle::MultiMovePuzzle(Grid<int> initialGrid, Grid<Vector3> gridPositions, ElementRef buttonUp,
                                 ElementRef buttonDown, ElementRef buttonLeft, ElementRef buttonRight)
    : width(initialGrid.width()),
      height(initialGrid.height()),
      grid(std::move(initialGrid)),
      gridWorldSpacePositions(std::move(gridPositions)),
      buttonUp(buttonUp),
      buttonDown(buttonDown),
      buttonLeft(buttonLeft),
      buttonRight(buttonRight) {}

void MultiMovePuzzle::registerShape(ObjectRef shapeTransform, int x, int y) {
    shapes.push_back({.x = x, .y = y, .transform = shapeTransform});
}

void MultiMovePuzzle::process(InteractionEventType type) {
    if (isSolved()) return;
    if (type == InteractionEventType::Update) updateShapePositions(LevelTime::deltaTime);
    if (type == InteractionEventType::Up) tap();
}

void MultiMovePuzzle::tap() {
    // The order must match `moves` below, as one index serves both.
    const Elements buttons{buttonUp, buttonDown, buttonLeft, buttonRight};
    const int pressed = focusedIndex(buttons);
    // A press of one button holds back all four until its animation ends.
    if (pressed < 0 || anyAnimating(buttons)) return;

    constexpr Array moves{&MultiMovePuzzle::moveUp, &MultiMovePuzzle::moveDown, &MultiMovePuzzle::moveLeft,
                          &MultiMovePuzzle::moveRight};
    (this->*moves[pressed])(1);
    replayPress(buttons[pressed], buttonAnimationSpeed);
}

void MultiMovePuzzle::moveAll(Cell step, Vector3 nudge) {
    for (Shape& shape : shapes) shape.wasMoved = false;

    // A shape may be in the way of another until it has had its own turn, so go round until nothing more gives.
    for (bool anyMoved = true; anyMoved;) {
        // Take two shapes side by side, the left one listed first, and a move to the right. In the
        // first pass the left one is blocked and the right one moves; in the second the left one
        // follows. A pass without a move ends the loop, and as no shape moves twice, that comes
        // after at most one pass more than there are shapes.
        anyMoved = false;
        for (Shape& shape : shapes) {
            if (shape.wasMoved) continue;
            const Cell next = shape.cell() + step;
            if (!canMoveTo(shape, next)) {
                // The rotation turns the nudge into the shape's own axes. It is only provisional:
                // a later pass that moves the shape sets it back to zero.
                shape.tempPos = shape.transform->rotation() * nudge * shapeInvalidMoveOffset;
                continue;
            }
            shape.x = next.column;
            shape.y = next.row;
            shape.tempPos = Vector3::zero;
            shape.wasMoved = shape.isMoving = anyMoved = true;
        }
    }
}

bool MultiMovePuzzle::canMoveTo(const Shape& movingShape, Cell cell) const {
    // The bounds test must come first, because the lookups after it need a cell inside the grid.
    if (!hasCell(grid, cell) || (at(grid, cell) != Empty && at(grid, cell) != Dot)) return false;
    return std::ranges::none_of(shapes,
                                [&](const Shape& other) { return &other != &movingShape && other.cell() == cell; });
}

void MultiMovePuzzle::updateShapePositions(float deltaTime) {
    constexpr float arrivedWithin = 0.01f;
    for (Shape& shape : shapes) {
        const Vector3 target = at(gridWorldSpacePositions, shape.cell()) + shape.tempPos;
        const Vector3 position = moveTowards(shape.transform->position(), target, deltaTime * shapeMoveSpeed);
        shape.transform->setPosition(position);

        const bool arrived = distance(position, target) < arrivedWithin;
        // Reaching the far point of a nudge is not yet rest. isMoving is worked out before tempPos
        // is cleared, so it stays true until the shape is back on its cell.
        shape.isMoving = !arrived || shape.tempPos != Vector3::zero;
        if (arrived) shape.tempPos = Vector3::zero;
    }
}

bool MultiMovePuzzle::isSolved() const {
    // With no shapes this is true, so process does nothing until one is registered.
    return std::ranges::all_of(shapes,
                               [&](const Shape& shape) { return !shape.isMoving && at(grid, shape.cell()) == Dot; });
}

// The walls and dots are the board's own, and so are its shapes: a save moves the shapes only, each onto a cell of
// its own that a shape may enter.
void MultiMovePuzzle::record(Archive& archive) {
    archive.fixed(width, height, grid);
    archive(gridWorldSpacePositions);
    int shapeCount = shapes.size();
    // The count is fixed, so a record cannot add or drop shapes.
    archive.fixed(shapeCount);
    archive.items(shapes);
    archive.fixed(buttonUp, buttonDown, buttonLeft, buttonRight);
    for (const Shape& shape : shapes) {
        requireCell(archive, grid, shape.cell());
        // The lookup below needs a cell inside the grid.
        if (!hasCell(grid, shape.cell())) continue;
        archive.require(at(grid, shape.cell()) != Wall, "a shape stands in a wall");
        archive.require(
            std::ranges::count_if(shapes, [&](const Shape& other) { return other.cell() == shape.cell(); }) == 1,
            "two shapes stand on one cell");
    }
}

}  // namespace vellaro
