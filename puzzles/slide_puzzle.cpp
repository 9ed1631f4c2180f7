/*
 * Moves blocks between the cells of a board and turns bars that can stand in their way, until
 * isSolved finds the slider on a goal cell. The marks in puzzleLayout are shared: blocks read them
 * to see where they may go, and a released bar rewrites its own as it turns. A bar, in turn, meets
 * blocks and other bars through box casts, not through the marks. Updates snap released blocks and
 * settle released bars, and drag events move what is focused. Solving is noted only when isSolved
 * is called, and from then on process does nothing.
 */
#include "puzzles/slide_puzzle.h"

#include <algorithm>

#include "engine/level_flow.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "puzzles/common/motion.h"
#include "puzzles/common/piece_box.h"
#include "puzzles/common/records.h"

namespace vellaro {

using namespace LevelBase;

namespace {

constexpr BoardAxis growingY{1, +1}, fallingX{0, -1};
constexpr int allMarks = 255;

// A bar's box is swept this far along its axis, turned ahead by so many degrees for each turn of its move.
constexpr float sweepLength = 100;
constexpr float sweepDegreesPerTurn = -200;
// A settling bar feels ahead by this many turns a second.
constexpr float settlingFeel = 5;
constexpr float barTolerance = 0.02f;
// The same orientation as hotspot 0.
constexpr int fullTurn = 4;

}  // namespace

SlidePuzzle::SlidePuzzle(Rows<int> layout, const Rows<ElementRef>& positionsElements, List<DragObject> blocks,
                         ElementRef slider, float dragSpeed)
    : positions(localPositionsOf(positionsElements)),
      objects(std::move(blocks)),
      slider(slider),
      dragSpeed(dragSpeed),
      puzzleLayout(std::move(layout)),
      movedSliderLastFramePos(objects.size()),
      movedSliderNotMovingFor(objects.size()) {}

SlidePuzzle::SlidePuzzle(Rows<int> layout, const Rows<ElementRef>& positionsElements, List<DragObject> blocks,
                         ElementRef slider, const Elements& rotationBlockers, float dragSpeed)
    : SlidePuzzle(std::move(layout), positionsElements, std::move(blocks), slider, dragSpeed) {
    // The elements go to the bars in the order in which they are found. If the board has no pivot
    // for the first bar, the second takes element 0.
    addBar(BlockerA, BlockerAPivot, rotationBlockers);
    addBar(BlockerB, BlockerBPivot, rotationBlockers);
    hotspot4 = regularHotspots(fullTurn);
}

void SlidePuzzle::addBar(GridMark arm, GridMark pivot, const Elements& elements) {
    const Cell hub = findCell(puzzleLayout, [&](Cell cell) { return at(puzzleLayout, cell) & pivot; });
    if (hub == noCell) return;

    RotBlocker bar{
        .xPivot = hub.row, .yPivot = hub.column, .element = elements[rotBlockers.size()], .blockerType = arm};
    forEachCell(puzzleLayout, [&](Cell cell) {
        if (!(at(puzzleLayout, cell) & (arm | pivot))) return;
        bar.x.push_back(cell.row);
        bar.y.push_back(cell.column);
    });
    // The list holds the hub too, so five cells make a reach of two on either side: 5 less 1,
    // halved.
    bar.size = (bar.x.size() - 1) / 2;
    rotBlockers.push_back(std::move(bar));
}

void SlidePuzzle::process(InteractionEventType type) {
    if (alreadySolved) return;
    if (type == InteractionEventType::Update) update();
    if (!isDragEvent(type)) return;

    for (DragObject& block : objects) {
        if (block.dragElement->focused) dragBlock(block);
    }
    for (RotBlocker& bar : rotBlockers) {
        if (bar.element->focused) dragBar(bar, type);
    }
}

bool SlidePuzzle::canMoveToPlace(const DragObject& block, Cell cell) const {
    if (!hasCell(puzzleLayout, cell)) return false;
    const int marks = at(puzzleLayout, cell);
    if (!(marks & (block.dragElement == slider ? SliderPath : Empty))) return false;
    if (marks >= BlockerA && marks <= BlockerBPivot) return false;
    // The block itself is among these, so the cell it stands on counts as taken too.
    return std::ranges::none_of(objects, [&](const DragObject& other) { return other.current == cell; });
}

void SlidePuzzle::dragBlock(DragObject& block) {
    const auto isFree = [&](Cell cell) { return canMoveToPlace(block, cell); };
    dragAcross({positions, growingY, fallingX, dragSpeed, isFree}, block.dragElement, block, history);
}

void SlidePuzzle::dragBar(RotBlocker& bar, InteractionEventType type) {
    bar.returnToLastHotspot = false;
    const float move = dragRotate(type, bar.element, false, 1, 20);
    // A positive move lowers the bar's value, and settleBar picks its signs to match.
    if (!hitSomething(bar, move)) stateOffset(bar.element, -move, true);
}

void SlidePuzzle::update() {
    for (int i = 0; i < objects.size(); ++i) {
        updateSlidingSound(objects[i].dragElement, movedSliderLastFramePos[i], movedSliderNotMovingFor[i]);
    }
    if (Input::keyPressed(Input::Key{'O'})) printGrid();
    for (const DragObject& block : objects) {
        if (!block.dragElement->focused) snapToCell(block.dragElement, at(positions, block.current));
    }
    for (RotBlocker& bar : rotBlockers) {
        // While it is held, a bar keeps the marks of the orientation it had when last free.
        if (bar.element->focused) continue;
        updateBlockers(bar);
        settleBar(bar);
    }
}

// Marks the cells of the orientation that the bar is nearest to.
void SlidePuzzle::updateBlockers(RotBlocker& bar) {
    // Old marks have to go before new ones are set. The list holds one entry more than is refilled
    // below, and that cell may be among those marked again.
    for (int i = 0; i < bar.x.size(); ++i) puzzleLayout[bar.x[i]][bar.y[i]] &= ~bar.blockerType;

    // With the hub at row 2, column 2 and a reach of 1, index 1 marks columns 3 and 1 of row 2,
    // and index 0 marks rows 3 and 1 of column 2. The bar must fit the board both ways, as the
    // cells are not checked.
    const bool alongRow = pickHotspotIndex(bar.element, hotspot4) % 2 == 1;
    int marked = 0;
    for (int reach = 1; reach <= bar.size; ++reach) {
        for (const int offset : {reach, -reach}) {
            const Cell cell = Cell{bar.xPivot, bar.yPivot} + (alongRow ? Cell{0, offset} : Cell{offset, 0});
            at(puzzleLayout, cell) |= bar.blockerType;
            bar.x[marked] = cell.row;
            bar.y[marked++] = cell.column;
        }
    }
}

// A released bar turns on to the nearest quarter, or back to the one it came from when something is in the way.
void SlidePuzzle::settleBar(RotBlocker& bar) {
    const ElementRef element = bar.element;
    const int nearest = pickHotspotIndex(element, hotspot4);
    const float feel = LevelTime::deltaTime * settlingFeel;
    // At 0.3 the nearest quarter is 0.25, so the value has to fall and the feel is positive.
    const bool hit = hitSomething(bar, element->current > hotspot4[nearest].position ? feel : -feel);
    const float previous = std::exchange(bar.lastFrameCurrent, element->current);

    // The way back must not lead the long way round.
    const bool cameFromAbove = bar.lastHotspot == 0 && nearest == fullTurn - 1;
    const bool cameFromBelow = bar.lastHotspot == fullTurn && nearest == 0;
    // From 0 a bar can turn down past the end of the range, say to 0.8, where 0 is far back but 1
    // is near. Index 4 then stands for the same orientation, and index 0 likewise for a bar that
    // came from 4.
    if (hit && (cameFromAbove || cameFromBelow)) {
        bar.lastHotspot = cameFromAbove ? fullTurn : 0;
        bar.returnToLastHotspot = true;
        Log::warning("Switching to {}", bar.lastHotspot);
    }
    // The bar has hardly moved since the last frame. If it is blocked it turns back, and if not,
    // this quarter becomes the one to return to. During the way back lastHotspot has to stay as it
    // is, or the goal would be lost.
    if (closeEnough(element->current, previous, barTolerance)) {
        if (hit) bar.returnToLastHotspot = true;
        if (!bar.returnToLastHotspot) bar.lastHotspot = nearest;
    }

    const Hotspot goal = hotspot4[bar.returnToLastHotspot ? bar.lastHotspot : nearest];
    moveTowardsHotspot(element, goal, LevelTime::deltaTime);
    if (closeEnough(element->current, goal.position, barTolerance)) bar.returnToLastHotspot = false;
    element->commited = element->current;
}

bool SlidePuzzle::hitSomething(const RotBlocker& bar, float move) const {
    const auto sweepHits = [&](const OrientedBox& box) {
        RaycastHit room[mostPieceContacts];
        return std::ranges::any_of(Physics::boxCastAll(box, bar.element->gameObject->up(), room, sweepLength),
                                   [&](const RaycastHit& hit) { return isObstacle(bar, hit.collider->object()); });
    };
    const OrientedBox box = pieceBox(bar.element);
    // A move of 0.01 turns the box by -2 degrees, as long as the limit allows that much.
    const float degrees = sweepDegreesPerTurn * clamp(move, -RotBlocker::HIT_MAX_MOVE, RotBlocker::HIT_MAX_MOVE);
    const OrientedBox ahead{box.center, box.halfExtents, box.rotation * Quaternion::angleAxis(degrees, Vector3::up)};
    // The bar's present place is tested as well as the one ahead, so an obstacle it already meets
    // counts whichever way it turns.
    return sweepHits(ahead) || sweepHits(box);
}

bool SlidePuzzle::isObstacle(const RotBlocker& bar, ObjectRef object) const {
    const auto isBlock = [&](const DragObject& block) { return block.dragElement->gameObject == object; };
    const auto isOtherBar = [&](const RotBlocker& other) {
        // Told apart by address, so the bar passed in must be the one in rotBlockers, not a copy.
        return &other != &bar && other.element->gameObject == object;
    };
    return std::ranges::any_of(objects, isBlock) || std::ranges::any_of(rotBlockers, isOtherBar);
}

void SlidePuzzle::printGrid() const {
    for (int row = 0; row < positions.size(); ++row) {
        std::string line;
        for (int column = 0; column < positions[row].size(); ++column) {
            const Vector3 p = positions[row][column];
            line += fmt::format("i: {}j: {}pos: ({}, {}, {})", row, column, p.x, p.y, p.z);
        }
        Log::info("{}", line);
    }
    Log::info("-------------------");
}

bool SlidePuzzle::isSolved() {
    if (alreadySolved) return true;
    // Passing over a goal cell is not enough; the slider has to be let go there.
    if (slider->focused) return false;
    alreadySolved = std::ranges::any_of(objects, [&](const DragObject& block) {
        return block.dragElement == slider && (at(puzzleLayout, block.current) & Goal);
    });
    return alreadySolved;
}

void SlidePuzzle::RotBlocker::record(Archive& archive) {
    archive(x, y);
    archive.fixed(xPivot, yPivot, size, element, blockerType);
    archive(lastFrameCurrent);
    // Includes 4, which settleBar stores for a return across the end of the range.
    archive.range(lastHotspot, 0, fullTurn);
    archive(returnToLastHotspot);
}

void SlidePuzzle::record(Archive& archive) {
    archive(positions);
    int blockCount = objects.size();
    archive.range(blockCount, -1, objects.size());
    for (int i = 0; i < blockCount; ++i) {
        archive.fixed(objects[i].dragElement);
        objects[i].record(archive, positions);
    }
    archive.fixed(slider);
    archive(dragSpeed);
    if (!archive.savedAsNone(rotBlockers)) archive(rotBlockers);
    archive.range(puzzleLayout, 0, allMarks);
    archive(alreadySolved, movedSliderLastFramePos, movedSliderNotMovingFor, history);

    // updateBlockers uses these cells as indexes without a check, so each must lie in the layout.
    for (const RotBlocker& bar : rotBlockers) {
        for (int i = 0; i < bar.x.size(); ++i) requireCell(archive, puzzleLayout, {bar.x[i], bar.y[i]});
    }
}

}  // namespace vellaro
