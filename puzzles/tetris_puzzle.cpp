/*
 * Moves the pieces of a board by pointer events and decides when the puzzle is solved. A drag goes
 * to the focused piece; an update lets the pieces that nobody holds settle, and then tests the
 * targets. Scene positions and values show where a piece is, while `points` records the cells it
 * occupies, and settling brings the two into line. A turn is held back by colliders during the
 * drag and by `points` afterwards, whereas a slide looks at `points` alone. Once `solved` is set,
 * process does nothing more.
 */
#include "puzzles/tetris_puzzle.h"

#include <algorithm>

#include "engine/level_flow.h"
#include "engine/pointer.h"
#include "puzzles/common/motion.h"
#include "puzzles/common/piece_box.h"
#include "puzzles/common/records.h"

namespace vellaro {

using namespace LevelBase;

namespace {

constexpr int quarters = 4;
constexpr int collisionTries = 4;
constexpr Vector3 offTheBoard{-1, -1, 0};
// World units of travel for one unit of drag, and a second for a released piece.
constexpr float slideScale = 6, settleSpeed = 5;
constexpr float smallestSlide = 0.0005f;
// Directions whose dot product is above this count as the same.
constexpr float aligned = 0.9f;

Vector3 pointOf(Cell node) { return {static_cast<float>(node.column), static_cast<float>(node.row), 0}; }

// One positive quarter takes an offset (x, y) to (-y, x).
Vector3 rotatePoint(Vector3 point, Vector3 pivot, int indexDifference) {
    Vector3 offset = point - pivot;
    // A negative count would turn nothing, hence the wrap: from quarter 3 to quarter 0 is -3, or
    // one quarter forward. One quarter about (1, 1) takes (2, 1) to (1, 2), its offset going from
    // (1, 0) to (0, 1).
    for (int i = wrapIndex(indexDifference, quarters); i > 0; --i) offset = {-offset.y, offset.x, offset.z};
    return pivot + offset;
}

// The part of a motion on the screen that lies along its nearest axis, or along `lockedDir` if there is one.
Vector3 selectOrthogonalDirection(Vector3 desired, Vector3 lockedDir) {
    Vector3 best;
    float longest = 0;
    for (const Vector3 axis : {Vector3::up, Vector3::left, Vector3::down, Vector3::right}) {
        const bool allowed = lockedDir == Vector3::zero || std::abs(dot(lockedDir, axis)) > aligned;
        // Only an axis with a positive share can win, and on a tie the earlier one stays. A motion
        // of (3, -2, 0) gives (3, 0, 0) when free and (0, -2, 0) when locked to up, as the lock
        // admits both ways.
        if (!allowed || dot(desired, axis) <= longest) continue;
        longest = dot(desired, axis);
        best = axis * longest;
    }
    return best;
}

Vector3 mouseToPuzzleSpace(Vector3 direction) {
    const Vector3 size = absolute(direction);
    if (size.x > size.y) return (direction.x < 0 ? Vector3::down : Vector3::up) * direction.length();
    if (size.x < size.y) return (direction.y < 0 ? Vector3::forward : Vector3::back) * direction.length();
    return Vector3::zero;
}

// The first node with the least measure(node); noCell when all measure infinity.
template <class Measure>
Cell bestNode(const Grid<ElementRef>& grid, Measure measure) {
    Cell best = noCell;
    float least = infinity;
    forEachCell(grid, [&](Cell node) {
        const float value = measure(at(grid, node));
        if (value >= least) return;
        least = value;
        best = node;
    });
    return best;
}

void showValue(ElementRef piece, float value) {
    // The sync has to follow at once, because overlapsOtherPiece looks at the outlines in the
    // scene within the same drag event.
    stateSet(piece, value, false);
    CameraControls::forceDisplayElementSync(piece);
}

}  // namespace

TetrisPuzzle::TetrisPuzzle(Grid<ElementRef> grid, Elements pieces, Elements sliders, Rows<ElementRef> colliders,
                           Rows<Vector3> points)
    : colliders(std::move(colliders)),
      grid(std::move(grid)),
      bricks(std::move(pieces)),
      sliders(std::move(sliders)),
      points(std::move(points)),
      hotspots5(regularHotspots(quarters)),
      hotspotLast(bricks.size()) {
    for (int id = 0; id < bricks.size(); ++id) {
        if (turns(id)) CameraControls::setElementAxis(bricks[id], Vector3::right, RepeatMode::Repeat);
    }
}

void TetrisPuzzle::process(InteractionEventType type) {
    if (solved) return;
    animating = false;
    if (isDragEvent(type)) {
        for (int id = 0; id < bricks.size(); ++id) {
            if (turns(id) && bricks[id]->focused) dragTurning(id, type);
            if (slides(id) && sliders[id]->focused) dragSliding(id, type);
        }
    }
    if (type == InteractionEventType::Update) {
        for (int id = 0; id < bricks.size(); ++id) {
            if (turns(id) && !bricks[id]->focused) settleTurning(id);
            if (slides(id) && !sliders[id]->focused) settleSliding(id);
        }
        solved = targetsAreCovered();
    }
}

// Where the finger's whole step would run into another piece, halving finds how much of it is free.
void TetrisPuzzle::dragTurning(int id, InteractionEventType type) {
    const ElementRef piece = bricks[id];
    const float start = piece->current;
    const float aim = start + dragRotate(type, piece, true, -1, 20);

    // If the way is free up to 0.6 of the step, the tries are 1, 0.5, 0.75 and 0.625; only 0.5 is
    // free and becomes the result. When no try is free, the piece stays at `start`.
    float lastFree = start, fraction = 1, stride = 0.5f;
    for (int attempt = 0; attempt < collisionTries; ++attempt, stride /= 2) {
        const float value = lerp(start, aim, fraction);
        showValue(piece, value);
        if (overlapsOtherPiece(id)) {
            fraction -= stride;
            continue;
        }
        lastFree = value;
        if (attempt == 0) break;
        fraction += stride;
    }
    // The last try may have been a collision, and it is still on show, so the free value must be
    // put back.
    showValue(piece, lastFree);
}

bool TetrisPuzzle::overlapsOtherPiece(int id) const {
    const auto isOtherPiece = [&](const Collider* found) {
        const ObjectRef object = found->object();
        return object != bricks[id]->gameObject &&
               std::ranges::any_of(bricks, [&](ElementRef brick) { return brick->gameObject == object; });
    };
    return std::ranges::any_of(colliders[id], [&](ElementRef outline) {
        Collider* room[mostPieceContacts];
        return std::ranges::any_of(Physics::overlapBox(pieceBox(outline), room), isOtherPiece);
    });
}

void TetrisPuzzle::settleTurning(int id) {
    const ElementRef piece = bricks[id];
    const int stop = pickHotspotIndex(piece, hotspots5);
    const int indexDifference = stop - hotspotLast[id];
    // A quarter whose cells leave the board or belong to another piece is refused; `points` and
    // hotspotLast then stay as they are.
    if (!isHotspotIndexValid(id, indexDifference)) return stateSet(piece, hotspots5[hotspotLast[id]].position, true);

    if (selectedHotspot(piece, hotspots5) == stop && indexDifference != 0) {
        // The pivot is the first point itself, which has a zero offset and comes out unchanged for
        // the later ones. hotspotLast must change together with the points, or the next difference
        // would be counted from the wrong quarter.
        for (Vector3& point : points[id]) point = rotatePoint(point, points[id].front(), indexDifference);
        hotspotLast[id] = stop;
    }
    moveTowardsHotspot(piece, hotspots5[stop], LevelTime::deltaTime);
}

bool TetrisPuzzle::isHotspotIndexValid(int id, int indexDifference) const {
    constexpr float slack = 0.01f;
    return std::ranges::all_of(points[id], [&](Vector3 unturned) {
        const Vector3 point = rotatePoint(unturned, points[id].front(), indexDifference);
        // In `points` a Cell's row is the piece and its column one of the piece's cells. The
        // piece's own cells are left out, as a turned cell may land where another of them was.
        const auto keepsClear = [&](Cell other) {
            return bricks[other.row]->gameObject == bricks[id]->gameObject || !isNear(at(points, other), point);
        };
        return between(point.x, -slack, grid.width() - 1 + slack) &&
               between(point.y, -slack, grid.height() - 1 + slack) && everyCell(points, keepsClear);
    });
}

void TetrisPuzzle::dragSliding(int id, InteractionEventType type) {
    const Sound& sound = sliders[id]->soundCustom;
    // The piece gives up its own cell first, so that nodeEmpty lets it be pushed back to where it
    // came from. settleSliding enters a cell again.
    points[id].front() = offTheBoard;
    const Cell node = neighbourIndex(bricks[id], mouseToPuzzleSpace(chooseSlideDirection(id)));
    if (node == noCell) {
        timeSliderNotMoving += LevelTime::deltaTime;
        if (timeSliderNotMoving > slidingSoundLinger) pauseSound(sound);
    } else if (nodeEmpty(node)) {
        slideTowards(id, node);
    }
    if (type == InteractionEventType::DragEnd) pauseSound(sound);
}

// On the screen; zero for no move.
Vector3 TetrisPuzzle::chooseSlideDirection(int id) {
    const Vector3 motion = CameraControls::differenceFrame;
    const Vector3 position = positionOf(bricks[id]);
    // Only on a node may the finger choose a new axis. Between nodes, with nodeDir at (0.02, 0,
    // 0), a motion of (-0.01, 0.05, 0) gives (-0.01, 0, 0): the piece may go back but not leave
    // the line.
    if (isNear(position, positionOf(at(grid, nearestNodeIndex(position))))) {
        nodeDir = selectOrthogonalDirection(motion, Vector3::zero);
        return nodeDir;
    }
    const Vector3 axis = absolute(nodeDir);
    if (axis.x > axis.y && std::abs(motion.x) > smallestSlide) return selectOrthogonalDirection(motion, Vector3::right);
    if (axis.x < axis.y && std::abs(motion.y) > smallestSlide) return selectOrthogonalDirection(motion, Vector3::up);
    return Vector3::zero;
}

void TetrisPuzzle::slideTowards(int id, Cell node) {
    const ElementRef piece = bricks[id], handle = sliders[id], marker = at(grid, node);
    const Vector3 way = absolute(localPositionOf(marker) - localPositionOf(piece));
    const Vector3 motion = absolute(CameraControls::differenceFrame);
    // The larger local offset, y for across the screen or z for along its height, tells which part
    // of the motion counts. A drag of 0.1 moves the piece 0.6 units, and moveTowards stops it at
    // the node.
    const float step = slideScale * (way.z > way.y ? motion.y : motion.x);
    piece->gameObject->setPosition(moveTowards(positionOf(piece), positionOf(marker), step));
    handle->gameObject->setPosition(positionOf(piece));

    if (!handle->soundCustom.isPlaying()) timeSliderNotMoving = 0;
    keepPlaying(handle->soundCustom);
}

void TetrisPuzzle::settleSliding(int id) {
    const Cell node = nearestNodeIndex(positionOf(bricks[id]));
    if (glide(bricks[id], positionOf(at(grid, node)), settleSpeed)) points[id].front() = pointOf(node);
    sliders[id]->gameObject->setPosition(positionOf(bricks[id]));
}

// The nearest node in a local direction.
Cell TetrisPuzzle::neighbourIndex(ElementRef item, Vector3 direction) const {
    return bestNode(grid, [&](ElementRef node) {
        const Vector3 offset = localPositionOf(node) - localPositionOf(item);
        // Above 0.9 means within about 26 degrees, so a diagonal node, at 0.71, is out, and so is
        // the node the piece stands on. At the edge nothing remains and the result is noCell.
        return dot(offset.normalized(), direction.normalized()) > aligned ? offset.squaredLength() : infinity;
    });
}

Cell TetrisPuzzle::nearestNodeIndex(Vector3 position) const {
    return bestNode(grid, [=](ElementRef node) { return (positionOf(node) - position).squaredLength(); });
}

bool TetrisPuzzle::nodeEmpty(Cell node) const {
    return everyCell(points, [&](Cell point) { return at(points, point) != pointOf(node); });
}

bool TetrisPuzzle::targetsAreCovered() const {
    int covered = 0;
    for (const Vector3 target : solutions) {
        // Pairs are counted, so the total is right only while no two pieces share a cell. With an
        // empty `solutions` the puzzle counts as solved at the first update.
        forEachCell(points, [&](Cell point) { covered += isNear(at(points, point), target); });
    }
    return covered == solutions.size();
}

// Each piece's list follows a flag that says whether it has one.
void TetrisPuzzle::recordColliders(Archive& archive) {
    if (archive.savedAsNone(colliders)) return;
    int pieceCount = colliders.size();
    archive.range(pieceCount, -1, colliders.size());
    for (int id = 0; id < pieceCount; ++id) {
        bool hasList = !colliders[id].empty();
        archive(hasList);
        if (!hasList) continue;
        for (ElementRef& outline : colliders[id]) archive.fixed(outline);
    }
}

void TetrisPuzzle::record(Archive& archive) {
    archive.fixed(grid, bricks, sliders);
    archive(points, solutions, animating, solved, nodeDir);
    archive.index(hotspotLast, hotspots5.size());
    archive(timeSliderNotMoving);
    recordColliders(archive);

    for (const Vector3 point : flattened(points)) {
        // A held sliding piece is saved off the board, the one place outside the grid that a point
        // may have.
        if (point != offTheBoard) requireCell(archive, grid, nearestCell(point.xy()));
    }
}

}  // namespace vellaro
