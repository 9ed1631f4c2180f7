/*
 * Lets the player turn tiles and step a mover between them, with taps changing the logical state
 * and updates letting the scene catch up. A step moves moverCurrentPos, the tap derives
 * moverTarget from it, and updates glide the mover there. Until it has arrived and the panel is
 * idle, animating holds back further steps and panel turns, while tiles can still be tapped. Tiles
 * are judged by the turn they show, not by turns still queued. The puzzle is solved when the mover
 * arrives at the end pad, not when the step is taken.
 */
#include "puzzles/rotator_maze_puzzle.h"

#include <algorithm>

#include "engine/level_flow.h"
#include "platform/core/clock.h"
#include "puzzles/common/buttons.h"
#include "puzzles/common/motion.h"

namespace vellaro {

using namespace LevelBase;

namespace {

enum Direction { Up, Right, Down, Left, DirectionCount };
constexpr Array<Vector2, DirectionCount> steps{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

// A little short of a quarter, so that four of them stay within the value's range.
constexpr float panelQuarter = 0.2475f;
// Lies between three quarters, 0.7425, and four, 0.99, so only the fourth turn passes it.
constexpr float panelFullTurnFrom = 0.9f;
// The outer places of the panel that can be passed: its left side in its first and second row, and the way out.
constexpr int upperLeftPlace = 7, lowerLeftPlace = 6, lowerRightPlace = 3;
// No player taps a tile a hundred thousand times, and not far beyond that a quarter turn is lost in a float.
constexpr int mostTurns = 25000;

}  // namespace

RotatorMazePuzzle::RotatorMazePuzzle(ElementRef mover, ElementRef startEmpty, ElementRef endEmpty,
                                     Grid<ElementRef> empties, Grid<ElementRef> tiles, Elements buttons,
                                     std::optional<CellLinks> path)
    : path(std::move(path)),
      mover(mover),
      startEmpty(startEmpty),
      endEmpty(endEmpty),
      empties(std::move(empties)),
      rotators(std::move(tiles)),
      buttons(std::move(buttons)),
      moverTarget(startEmpty),
      hotspots4(regularHotspots(DirectionCount)) {
    for (ElementRef tile : flattened(rotators))
        CameraControls::setElementAxis(tile, Vector3::forward, RepeatMode::Repeat);
}

RotatorMazePuzzle::RotatorMazePuzzle(ElementRef mover, ElementRef startEmpty, ElementRef endEmpty,
                                     Grid<ElementRef> empties, Grid<ElementRef> rotators, Elements buttons,
                                     std::optional<CellLinks> path, Vector2 position, ElementRef button,
                                     ElementRef lifter, ElementRef rotator, List<bool> outerPaths)
    : RotatorMazePuzzle(mover, startEmpty, endEmpty, std::move(empties), std::move(rotators), std::move(buttons),
                        std::move(path)) {
    panelPosition = position;
    panelButton = button;
    panelLifter = lifter;
    panelRotator = rotator;
    panelOuterPaths = std::move(outerPaths);
}

void RotatorMazePuzzle::Process(InteractionEventType type) {
    if (type == InteractionEventType::Up) tap();
    if (type == InteractionEventType::Update) update();
}

void RotatorMazePuzzle::tap() {
    if (const Cell tile = focusedCell(rotators); tile != noCell) {
        // Update counts through the tiles row by row, and this index must agree: on a grid three
        // wide, row 1 and column 2 is 5. The tiles must also fit into mostTiles.
        rotatorTarget[tile.row * rotators.width() + tile.column] += 0.25f;
    }
    if (!solved && !animating) {
        if (const int button = focusedIndex(buttons); button >= 0) pressButton(button);
        if (panelButton && panelButton->focused) {
            panelState = PanelState::Lifting;
            // The links turn at the press, the openings only when the lift ends and sets the
            // target rotation. Both are in place before the panel is idle again.
            rotatePathAroundPanel();
        }
    }
    moverTarget = markerAt(moverCurrentPos);
}

void RotatorMazePuzzle::pressButton(int direction) {
    // A button still playing its press is not replayed, but the step is tried all the same.
    if (const ElementRef button = buttons[direction]; !isAnimating(button)) {
        button->commited = 0;
        replayPress(button, 1);
    }
    if (steps.has(direction)) step(direction);
}

void RotatorMazePuzzle::step(int direction) {
    const Vector2 from = moverCurrentPos, to = from + steps[direction];
    const Cell lastCell{rotators.height() - 1, rotators.width() - 1};

    // The start pad is no cell, so the links are not asked. No step leads back to it, since faces
    // finds no tile there.
    if (from == moverStartPos) {
        if (direction == Right && faces(to, Left) && isPadOpen(upperLeftPlace)) moverCurrentPos = to;
    } else if (direction == Right && nearestCell(from) == lastCell) {
        // moverEndPos is a mark, not the place one step to the right, so it is set outright.
        if (faces(from, Right) && isPadOpen(lowerRightPlace)) moverCurrentPos = moverEndPos;
    } else if (faces(from, direction) && faces(to, (direction + 2) % DirectionCount) && pathExists(from, to)) {
        moverCurrentPos = to;
    }
}

// False where there is no tile.
bool RotatorMazePuzzle::faces(Vector2 place, int direction) const {
    const Cell cell = nearestCell(place);
    // A tile close to a full turn may be given index 4, the same orientation as 0, hence the
    // remainder.
    return hasCell(rotators, cell) && pickHotspotIndex(at(rotators, cell), hotspots4) % DirectionCount == direction;
}

bool RotatorMazePuzzle::pathExists(Vector2 from, Vector2 to) const {
    if (!path) return true;
    return isOnPanelOutherPath(from, to) &&
           std::ranges::any_of(*path, [&](const CellLink& link) { return link.joins(from, to); });
}

// Whether the panel's rim lets this step through. Only its left side has gates between cells.
bool RotatorMazePuzzle::isOnPanelOutherPath(Vector2 from, Vector2 to) const {
    if (panelOuterPaths.empty()) return true;
    // For a panel at column 1, row 1 these are the steps between columns 0 and 1, in row 1 for the
    // upper gate and in row 2 for the lower.
    const auto entersFromLeft = [&](Vector2 place) { return CellLink{place + steps[Left], place}.joins(from, to); };
    if (entersFromLeft(panelPosition)) return isPanelOpen(upperLeftPlace);
    if (entersFromLeft(panelPosition + steps[Down])) return isPanelOpen(lowerLeftPlace);
    return true;
}

bool RotatorMazePuzzle::isPadOpen(int outerPlace) const {
    // Only a panel at column 0, row 0 can shut the way to a pad.
    return panelOuterPaths.empty() || panelPosition != Vector2{} || isPanelOpen(outerPlace);
}

// The openings turn with the panel, by two places a quarter.
bool RotatorMazePuzzle::isPanelOpen(int outerPlace) const {
    // After one quarter, place 7 shows what was opening 5; after two, place 3 gives -1, which
    // wraps to 7. A target near none of the quarters counts as shut.
    for (int quarters = 0; quarters < DirectionCount; ++quarters) {
        if (closeEnough(panelTargetRotation, quarters * panelQuarter, 0.01f)) {
            return panelOuterPaths[wrapIndex(outerPlace - 2 * quarters, 2 * DirectionCount)];
        }
    }
    return false;
}

void RotatorMazePuzzle::rotatePathAroundPanel() {
    if (!path) return;
    const Vector2 corner = panelPosition, right = corner + steps[Right], below = corner + steps[Down];
    const Vector2 opposite = right + steps[Down];
    const Array<CellLink, 4> sides{{{corner, right}, {right, opposite}, {below, opposite}, {corner, below}}};

    // Needs two passes. If each link were put back as soon as it was taken, the next side would
    // find it and carry it on again.
    Array<bool, 4> wasLinked;
    for (int i = 0; i < sides.size(); ++i) {
        wasLinked[i] =
            std::erase_if(*path, [&](const CellLink& link) { return link.joins(sides[i].from, sides[i].to); });
    }
    for (int i = 0; i < sides.size(); ++i) {
        // A link on the top side moves to the right one, and one on the left side, index 3, goes
        // round to the top, index 0.
        if (wasLinked[i]) path->push_back(sides[(i + 1) % sides.size()]);
    }
}

ElementRef RotatorMazePuzzle::markerAt(Vector2 place) const {
    if (place == moverStartPos) return startEmpty;
    if (place == moverEndPos) return endEmpty;
    return at(empties, nearestCell(place));
}

void RotatorMazePuzzle::update() {
    updatePanel();
    int index = 0;
    forEachCell(rotators, [&](Cell cell) {
        rotatorCurrent[index] = moveTowards(rotatorCurrent[index], rotatorTarget[index], Time::deltaTime);
        stateSet(at(rotators, cell), rotatorCurrent[index++], true);
    });
    const bool arrived = glideExactly(mover, positionOf(moverTarget), moverSpeed);
    animating = panelState != PanelState::Idle || !arrived;
    if (arrived && moverTarget == endEmpty) solved = true;
}

void RotatorMazePuzzle::updatePanel() {
    const auto reaches = [](ElementRef part, float goal, float speed) {
        part->current = moveTowards(part->current, goal, speed * LevelTime::deltaTime);
        // The test for equality works because moveTowards ends on the goal itself instead of
        // passing it.
        return part->current == goal;
    };
    switch (panelState) {
        case PanelState::Idle: break;
        case PanelState::Lifting:
            if (!reaches(panelLifter, 1, panelLiftSpeed)) break;
            panelState = PanelState::Rotating;
            panelTargetRotation = panelRotator->current + panelQuarter;
            break;
        case PanelState::Rotating:
            if (!reaches(panelRotator, panelTargetRotation, panelRotateSpeed)) break;
            panelState = PanelState::Returning;
            // The fourth quarter ends at 0.99, which isPanelOpen matches to no quarter. Both
            // values drop to 0, so that the openings are found again and the next turn starts
            // afresh.
            if (panelRotator->current > panelFullTurnFrom) panelRotator->current = panelTargetRotation = 0;
            break;
        case PanelState::Returning:
            if (reaches(panelLifter, 0, panelLiftSpeed)) panelState = PanelState::Idle;
            break;
    }
}

void RotatorMazePuzzle::record(Archive& archive) {
    archive.fixed(moverStartPos, moverEndPos);
    archive(rotatorCurrent, rotatorTarget);
    // A tap only adds to a tile's target, and the tile turns only towards it.
    for (int i = 0; i < rotatorCurrent.size(); ++i) {
        archive.require(between(rotatorCurrent[i], 0, rotatorTarget[i]) && rotatorTarget[i] <= mostTurns,
                        "a tile has turned further than it was tapped");
    }
    archive.fixed(mover, startEmpty, endEmpty, empties, rotators, buttons);
    archive.fixed(panelPosition, panelButton, panelLifter, panelRotator);
    if (!archive.savedAsNone(panelOuterPaths)) archive(panelOuterPaths);
    archive(moverTarget, moverCurrentPos, panelTargetRotation, solved, animating);
    // Without a panel only Idle is allowed, since the other states would move parts that do not
    // exist.
    archive.range(panelState, 0, panelButton ? static_cast<int>(PanelState::Returning) : 0);
    recordLinks(archive, path);

    const bool onPad = moverCurrentPos == moverStartPos || moverCurrentPos == moverEndPos;
    // Checked ahead of markerAt, which looks the cell up.
    if (!onPad) requireCell(archive, empties, nearestCell(moverCurrentPos));
    archive.require(moverTarget == markerAt(moverCurrentPos), "the mover heads for the wrong place");
}

}  // namespace vellaro
