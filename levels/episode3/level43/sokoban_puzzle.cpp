#include "levels/episode3/level43/sokoban_puzzle.h"

#include <algorithm>

#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "platform/core/log.h"
#include "puzzles/common/buttons.h"
#include "puzzles/common/records.h"

namespace vellaro::Level43 {

using Event = InteractionEventType;

SokobanPuzzle::SokobanPuzzle(Grid<GridMark> initialGrid, Grid<Vector3> gridPositions, Elements topButtons,
                             Elements botButtons, Elements leftButtons, Elements rightButtons)
    : width(initialGrid.width()),
      height(initialGrid.height()),
      grid(std::move(initialGrid)),
      gridWorldSpacePositions(std::move(gridPositions)),
      topButtons(std::move(topButtons)),
      botButtons(std::move(botButtons)),
      leftButtons(std::move(leftButtons)),
      rightButtons(std::move(rightButtons)) {}

void SokobanPuzzle::registerShape(ElementRef shapeElement, GridMark shapeTargetMark, int x, int y) {
    if (shapeTargetMark == GridMark::Empty || shapeTargetMark == GridMark::Wall) {
        Log::error("Can't place shape with target mark == Empty or Wall");
        return;
    }
    shapes.emplace_back(shapeElement, shapeTargetMark, x, y);
}

void SokobanPuzzle::process(InteractionEventType type) {
    if (isSolved()) return;
    if (type == Event::Update) updateShapePositions(LevelTime::deltaTime);
    if (type == Event::Up) tap();
}

// Each side in turn, each in its order; a button still going in takes no second press.
void SokobanPuzzle::tap() {
    struct Side {
        const Elements& buttons;
        bool column;
        int moves;
    };
    const Side sides[] = {
        {topButtons, true, 1}, {botButtons, true, -1}, {leftButtons, false, 1}, {rightButtons, false, -1}};
    for (const Side& side : sides) {
        for (int i = 0; i < side.buttons.size(); ++i) {
            const ElementRef button = side.buttons[i];
            if (!button->focused || LevelBase::isAnimating(button)) continue;
            moveLine(side.column, i, side.moves);
            replayPress(button, buttonAnimationSpeed);
        }
    }
}

void SokobanPuzzle::moveColUp(int colNum, int numberOfMoves) { moveLine(true, colNum, numberOfMoves); }
void SokobanPuzzle::moveRowLeft(int rowNum, int numberOfMoves) { moveLine(false, rowNum, numberOfMoves); }

void SokobanPuzzle::moveLine(bool column, int line, int numberOfMoves) {
    for (Shape& shape : shapes) shape.wasMoved = false;
    const auto inLine = [&](const Shape& shape) { return (column ? shape.x : shape.y) == line; };

    // A shape may wait on one ahead of it that has not had its turn yet, so go round until nothing more gives.
    for (bool anyMoved = true; anyMoved;) {
        anyMoved = false;
        for (Shape& shape : shapes) {
            if (!inLine(shape) || shape.wasMoved) continue;
            const int x = column ? shape.x : shape.x - numberOfMoves;
            const int y = column ? shape.y - numberOfMoves : shape.y;
            if (!canMoveTo(shape, x, y)) {
                const GameObject& object = *shape.element->gameObject;
                shape.tempPos = (column ? object.up() : object.right()) * (shapeInvalidMoveOffset * numberOfMoves);
                continue;
            }
            shape.x = x;
            shape.y = y;
            shape.tempPos = Vector3::zero;
            shape.wasMoved = shape.isMoving = anyMoved = true;
        }
    }
}

bool SokobanPuzzle::canMoveTo(const Shape& movingShape, int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const GridMark mark = grid[y][x];
    if (mark != GridMark::Empty && mark != movingShape.targetMark) return false;
    return std::ranges::none_of(shapes, [&](const Shape& other) {
        return other.targetMark != movingShape.targetMark && other.x == x && other.y == y;
    });
}

void SokobanPuzzle::updateShapePositions(float deltaTime) {
    constexpr float arrivedWithin = 0.01f;
    for (Shape& shape : shapes) {
        shape.isMoving = true;
        const Vector3 target = at(gridWorldSpacePositions, shape.cell()) + shape.tempPos;
        GameObject& object = *shape.element->gameObject;
        const Vector3 position = moveTowards(object.position(), target, deltaTime * shapeMoveSpeed);
        object.setPosition(position);
        if (distance(position, target) >= arrivedWithin) continue;
        // At the far end of a bump it heads back to its cell; at its cell it rests.
        if (shape.tempPos == Vector3::zero) {
            shape.isMoving = false;
        } else {
            shape.tempPos = Vector3::zero;
        }
    }
}

bool SokobanPuzzle::isSolved() const {
    return std::ranges::all_of(
        shapes, [&](const Shape& shape) { return !shape.isMoving && at(grid, shape.cell()) == shape.targetMark; });
}

namespace {

// Both lengths, then the items row by row. Neither the marks nor the places of the cells change in play, so a grid of
// another size, or another grid, is some other puzzle's.
template <class T>
void sameGrid(Archive& archive, Grid<T>& cells) {
    const Grid<T> built = cells;
    int rows = cells.height(), columns = cells.width();
    archive.fixed(rows, columns);
    archive.items(cells);
    archive.require(cells == built, "a grid has changed");
}

}  // namespace

void SokobanPuzzle::Shape::record(Archive& archive) {
    archive(x, y, tempPos, wasMoved, isMoving);
    archive.fixed(targetMark, element);
}

void SokobanPuzzle::record(Archive& archive) {
    sameLength(archive, shapes);
    archive.fixed(width, height);
    sameGrid(archive, grid);
    sameGrid(archive, gridWorldSpacePositions);
    for (Elements* side : {&topButtons, &botButtons, &leftButtons, &rightButtons}) sameArray(archive, *side);
    if (archive.loading()) requireShapesInPlace(archive);
}

// On a cell of the grid that it may enter, and alone there, since the shapes of a grid carry different marks.
void SokobanPuzzle::requireShapesInPlace(const Archive& archive) const {
    for (const Shape& shape : shapes) {
        requireCell(archive, grid, shape.cell());
        const GridMark mark = at(grid, shape.cell());
        archive.require(mark == GridMark::Empty || mark == shape.targetMark,
                        "a shape stands on a cell it may not enter");
        archive.require(
            std::ranges::count_if(shapes, [&](const Shape& other) { return other.cell() == shape.cell(); }) == 1,
            "two shapes share a cell");
    }
}

}  // namespace vellaro::Level43
