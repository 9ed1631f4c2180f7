#include "puzzles/common/grid_drag.h"

#include "engine/pointer.h"
#include "puzzles/common/motion.h"
#include "puzzles/common/records.h"

namespace vellaro {
namespace {

// Local units of travel for one unit of drag.
constexpr float dragScale = 0.09f;
// A smaller step of the finger still moves the piece, but aims at no cell.
constexpr float smallestAim = 0.01f;
constexpr float snapSpeed = 0.05f;

// What differs between moving along a row and along a column.
struct Lane {
    BoardAxis along, across;
    // To the cell with the next index, in this lane and in the other.
    Cell step, sidestep;
    // How near the piece must be to a cell to take it, and to turn off in it.
    float takeWithin, turnWithin;
    // The finger's step, positive towards higher indexes.
    float pull;
    bool fingerTurnsOff;
    SliderState otherState;
};

constexpr Cell reversed(Cell step) { return {-step.row, -step.column}; }

Cell lastFreeCell(const DragBoard& board, Cell from, Cell step) {
    while (board.isFree(from + step)) from = from + step;
    return from;
}

void aim(const DragBoard& board, const Lane& lane, float place, GridSlider& slider) {
    const Cell neighbour = slider.current + (lane.pull > 0 ? lane.step : reversed(lane.step));
    if (!board.isFree(neighbour)) {
        slider.target = slider.current;
        return;
    }
    slider.target = neighbour;
    const float wayLeft = (at(board.positions, neighbour)[lane.along.coordinate] - place) * lane.along.sense;
    if (wayLeft * sign(lane.pull) < lane.takeWithin) slider.current = neighbour;
}

void dragAlong(const DragBoard& board, const Lane& lane, ElementRef piece, GridSlider& slider) {
    Vector3 position = localPositionOf(piece);
    float& place = position[lane.along.coordinate];
    const auto placeOf = [&](Cell cell) { return at(board.positions, cell)[lane.along.coordinate]; };

    if (std::abs(lane.pull) > smallestAim) aim(board, lane, place, slider);

    const Cell cell = slider.current;
    const bool hasSideWay = board.isFree(cell + lane.sidestep) || board.isFree(cell + reversed(lane.sidestep));
    if (std::abs(place - placeOf(cell)) < lane.turnWithin && lane.fingerTurnsOff && hasSideWay) {
        slider.state = lane.otherState;
    }

    float low = placeOf(lastFreeCell(board, cell, reversed(lane.step)));
    float high = placeOf(lastFreeCell(board, cell, lane.step));
    if (lane.along.sense < 0) std::swap(low, high);
    place = clamp(place + lane.pull * lane.along.sense * dragScale * board.dragSpeed, low, high);
    position[lane.across.coordinate] = at(board.positions, cell)[lane.across.coordinate];
    piece->gameObject->setLocalPosition(position);
}

}  // namespace

void GridSlider::record(Archive& archive, const Rows<Vector3>& positions) {
    archive(current.row, current.column, target.row, target.column);
    archive.index(state, 2);
    requireCell(archive, positions, current);
    requireCell(archive, positions, target);
}

void DragHistory::addNewDifference(Vector3 step) {
    last5FrameDifference[nextDifferenceIndex++ % last5FrameDifference.size()] = step;
}

Vector3 DragHistory::getLast5DifferenceSum() const {
    Vector3 sum;
    for (Vector3 step : last5FrameDifference) sum += step;
    return sum / 5;
}

void DragHistory::record(Archive& archive) {
    // Months of dragging, and still far from overflowing.
    constexpr int mostSteps = 1 << 30;
    archive(last5FrameDifference);
    archive.range(nextDifferenceIndex, 0, mostSteps);
}

void dragAcross(const DragBoard& board, ElementRef piece, GridSlider& slider, DragHistory& history) {
    const Vector3 step = CameraControls::differenceFrame;
    history.addNewDifference(step);
    const Vector3 trend = absolute(history.getLast5DifferenceSum());

    const Lane row{.along = board.alongRow,
                   .across = board.alongColumn,
                   .step = {0, 1},
                   .sidestep = {1, 0},
                   .takeWithin = 0.01f,
                   .turnWithin = 0.015f,
                   .pull = -step.x,
                   .fingerTurnsOff = trend.x < trend.y,
                   .otherState = SliderState::Vertical};
    const Lane column{.along = board.alongColumn,
                      .across = board.alongRow,
                      .step = {1, 0},
                      .sidestep = {0, 1},
                      .takeWithin = 0.02f,
                      .turnWithin = 0.01f,
                      .pull = step.y,
                      .fingerTurnsOff = trend.x > trend.y,
                      .otherState = SliderState::Horizontal};

    // A piece that turns into a column goes on in it in the same event.
    if (slider.state == SliderState::Horizontal) dragAlong(board, row, piece, slider);
    if (slider.state == SliderState::Vertical) dragAlong(board, column, piece, slider);
}

void snapToCell(ElementRef piece, Vector3 cellPosition) { glideLocally(piece, cellPosition, snapSpeed); }

}  // namespace vellaro
