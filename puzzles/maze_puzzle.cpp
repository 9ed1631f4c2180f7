/*
 * Glides one shape from cell to cell in a straight line until a wall or the end cell stops it. A
 * button press sets a direction; each update moves the shape towards the marker of the next cell,
 * and only on arrival does its logical cell change and the wall ahead get tested again. A press
 * against a wall leaves the cell alone and gives a short nudge, kept apart from the base position.
 * Presses count only while the shape neither glides nor nudges, and once the maze is solved no
 * event is handled.
 */
#include "puzzles/maze_puzzle.h"

#include <algorithm>

#include "engine/level_flow.h"
#include "puzzles/common/buttons.h"

namespace vellaro {
namespace {

constexpr float arrivedWithin = 0.01f;
// Forward axes that agree less than this belong to different faces.
constexpr float sameFace = 0.99f;

// The wall that a step from this column or row would cross, of `wallCount` in a line; -1 at the maze's edge.
int wallAhead(int index, int step, int wallCount, bool wraps) {
    // Wall n lies between n and n + 1: from column 2, a step right crosses wall 2 and a step left
    // crosses wall 1.
    const int wall = step > 0 ? index : index - 1;
    // With five columns and five walls, a step left from column 0 gives -1, which wraps to 4, the
    // wall to the right of the last column.
    if (wraps && wallCount > 0) return wrapIndex(wall, wallCount);
    // Without wrapping, five columns have four walls: a step right from column 4 gives 4, which is
    // no wall, and a step left from column 0 is -1 already.
    return wall < wallCount ? wall : -1;
}

// x is the column and y the row, the reverse of a Cell. Teleporters are stored and looked up
// through this same function, so their ends compare equal.
Vector2 pointOf(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

MazePuzzle::MazePuzzle(Grid<bool> horizontalBlockers, Grid<bool> verticalBlockers, Grid<ObjectRef> gridTransforms,
                       ElementRef shape, Elements topButtons, Elements botButtons, Elements leftButtons,
                       Elements rightButtons, int startX, int startY, int endX, int endY, bool canWrapX, bool canWrapY)
    : gridWorldSpaceTransforms(std::move(gridTransforms)),
      horizontalBlockers(std::move(horizontalBlockers)),
      verticalBlockers(std::move(verticalBlockers)),
      shape{.x = startX, .y = startY, .basePosition = shape->gameObject->position(), .transform = shape->gameObject},
      topButtons(std::move(topButtons)),
      botButtons(std::move(botButtons)),
      leftButtons(std::move(leftButtons)),
      rightButtons(std::move(rightButtons)),
      endX(endX),
      endY(endY),
      canWrapX(canWrapX),
      canWrapY(canWrapY) {}

MazePuzzle::MazePuzzle(Grid<bool> horizontalBlockers, Grid<bool> verticalBlockers, Grid<ObjectRef> gridTransforms,
                       ElementRef shape, ElementRef topButton, ElementRef botButton, ElementRef leftButton,
                       ElementRef rightButton, int startX, int startY, int endX, int endY, bool canWrapX, bool canWrapY)
    : MazePuzzle(std::move(horizontalBlockers), std::move(verticalBlockers), std::move(gridTransforms), shape,
                 Elements{topButton}, Elements{botButton}, Elements{leftButton}, Elements{rightButton}, startX, startY,
                 endX, endY, canWrapX, canWrapY) {}

void MazePuzzle::RegisterTeleporter(int fromX, int fromY, int toX, int toY) {
    teleporters.push_back({pointOf(fromX, fromY), pointOf(toX, toY)});
}

void MazePuzzle::process(InteractionEventType type) {
    if (isSolved()) return;
    if (type == InteractionEventType::Update) updateShapePositions(LevelTime::deltaTime);
    if (type == InteractionEventType::Up && !shape.IsMoving()) tap();
}

void MazePuzzle::tap() {
    const auto press = [](const Elements& buttons) {
        const int pressed = focusedIndex(buttons);
        // A button that is still playing its last press does not count.
        if (pressed < 0 || LevelBase::isAnimating(buttons[pressed])) return false;
        replayPress(buttons[pressed], buttonAnimationSpeed);
        return true;
    };
    if (press(topButtons)) moveUp();
    if (press(botButtons)) moveDown();
    if (press(leftButtons)) moveLeft();
    if (press(rightButtons)) moveRight();
}

void MazePuzzle::setOff(int directionX, int directionY) {
    shape.moveDirectionX = directionX;
    shape.moveDirectionY = directionY;
    // canShapeMove reads the direction from the shape, so it is set first and taken back when the
    // way is blocked.
    if (canShapeMove()) return;

    shape.stop();
    // Rows count downwards, so the vertical part is subtracted: moveDown has directionY 1 and
    // nudges against the shape's up axis.
    const Vector3 towardsWall = shape.transform->right() * directionX - shape.transform->up() * directionY;
    shape.targetTempOffset = towardsWall * shapeJitterDistance;
}

bool MazePuzzle::canShapeMove() const {
    if (shape.moveDirectionX != 0) {
        const int wall = wallAhead(shape.x, shape.moveDirectionX, horizontalBlockers.width(), canWrapX);
        // The row picks the line of walls and `wall` the place in it. Below it is the other way
        // round: a step down from row 1 reads verticalBlockers[1][x].
        return wall >= 0 && !horizontalBlockers[shape.y][wall];
    }
    if (shape.moveDirectionY != 0) {
        const int wall = wallAhead(shape.y, shape.moveDirectionY, verticalBlockers.height(), canWrapY);
        return wall >= 0 && !verticalBlockers[wall][shape.x];
    }
    return false;
}

void MazePuzzle::updateShapePositions(float deltaTime) {
    if (shape.isGliding()) glideOn(deltaTime);

    shape.tempOffset = moveTowards(shape.tempOffset, shape.targetTempOffset, deltaTime * shapeJitterSpeed);
    // The nudge has two halves: out to the target, then back, as the target becomes zero. At speed
    // 10 a nudge of 0.75 takes 0.075 seconds each way, and IsMoving holds until both offsets are
    // zero.
    if (shape.tempOffset == shape.targetTempOffset) shape.targetTempOffset = Vector3::zero;
    // The offset is added only here, so nudges never build up in basePosition.
    shape.transform->setPosition(shape.basePosition + shape.tempOffset);
}

void MazePuzzle::glideOn(float deltaTime) {
    // Wrapping here is harmless in a maze that does not wrap, because canShapeMove has already
    // turned down a step over its edge.
    const Cell next{wrapIndex(shape.y + shape.moveDirectionY, gridWorldSpaceTransforms.height()),
                    wrapIndex(shape.x + shape.moveDirectionX, gridWorldSpaceTransforms.width())};
    const GameObject& marker = *at(gridWorldSpaceTransforms, next);
    const auto approach = [&](Vector3 goal) {
        // Each call both moves the shape and tells whether it has arrived.
        shape.basePosition = moveTowards(shape.basePosition, goal, deltaTime * shapeMoveSpeed);
        return distance(shape.basePosition, goal) < arrivedWithin;
    };

    // For unit vectors 0.99 is an angle of about 8 degrees. The turn below ends when it gets this
    // close, and the next update snaps the rest and glides on to the marker.
    if (dot(marker.forward(), shape.transform->forward()) >= sameFace) {
        shape.transform->setRotation(marker.rotation());
        if (approach(marker.position())) arriveAt(next);
        return;
    }
    // Round an edge: out to the plane of the next face, and then a turn on the spot.
    const Vector3 normal = marker.forward();
    // Takes away only the part of the distance that lies along the normal. With a normal of (0, 0,
    // 1), a marker at z = 5 and the shape at z = 2, the dot product is -3 and the goal has z = 5,
    // with x and y unchanged.
    const Vector3 onPlane = shape.basePosition - normal * dot(shape.basePosition - marker.position(), normal);
    if (!approach(onPlane)) return;
    shape.basePosition = onPlane;
    shape.transform->setRotation(
        rotateTowards(shape.transform->rotation(), marker.rotation(), deltaTime * shapeRotationSpeed));
}

void MazePuzzle::arriveAt(Cell cell) {
    const auto teleporter = std::ranges::find(teleporters, pointOf(cell.column, cell.row), &CellLink::from);
    // The end cell wins over a teleporter that starts on it.
    const bool atEnd = cell == Cell{endY, endX};
    const bool teleports = !atEnd && teleporter != teleporters.end();
    // The exit replaces the cell before the wall test, so the shape glides on from there in the
    // same direction if nothing blocks it.
    if (teleports) cell = nearestCell(teleporter->to);

    shape.x = cell.column;
    shape.y = cell.row;
    if (atEnd || !canShapeMove()) shape.stop();
    // In mid-glide the position is left as it is, within 0.01 of the marker; it is set exactly
    // after a jump or a stop.
    if (teleports || !shape.isGliding()) shape.basePosition = at(gridWorldSpaceTransforms, cell)->position();
}

bool MazePuzzle::isSolved() const { return shape.cell() == Cell{endY, endX} && !shape.IsMoving(); }

void MazePuzzle::Shape::record(Archive& archive) {
    archive(x, y);
    archive.range(moveDirectionX, -1, 1);
    archive.range(moveDirectionY, -1, 1);
    archive(basePosition, tempOffset, targetTempOffset);
    // canShapeMove looks at the horizontal direction first and would ignore the vertical one,
    // while glideOn would follow both.
    archive.require(moveDirectionX == 0 || moveDirectionY == 0, "a shape glides two ways at once");
}

void MazePuzzle::record(Archive& archive) {
    archive(horizontalBlockers, verticalBlockers, shape);
    archive.fixed(topButtons, botButtons, leftButtons, rightButtons, endX, endY, canWrapX, canWrapY);
    std::optional<CellLinks> links = teleporters;
    recordLinks(archive, links);
    teleporters = links.value_or(CellLinks{});

    requireCell(archive, gridWorldSpaceTransforms, shape.cell());
    // Only the exits are checked, since they index the grid; the entrances are merely compared
    // with the shape's cell.
    for (const CellLink& link : teleporters) requireCell(archive, gridWorldSpaceTransforms, nearestCell(link.to));
}

}  // namespace vellaro
