/*
 * Turns a block of four panels when its button is tapped, with update events driving the states
 * from lifting through rotating to lowering. The starting poses belong to cells, not to panels, so
 * a panel gets its new place by changing its cell in the grid. That happens at the end of the
 * rotation, and the solution is checked once the panels are down.
 */
#include "puzzles/rotating_swap_puzzle.h"

#include <algorithm>

#include "engine/level_flow.h"
#include "puzzles/common/buttons.h"
#include "puzzles/common/motion.h"

namespace vellaro {
namespace {

constexpr float buttonSpeed = 3;

}  // namespace

// The poses are read from the member panels, as startPanels has been moved from by then, so panels
// must stay declared ahead of them.
RotatingSwapPuzzle::RotatingSwapPuzzle(Grid<ElementRef> startPanels, Grid<ElementRef> blockButtons,
                                       Elements solutionPanels, Grid<int> solutions)
    : panels(std::move(startPanels)),
      buttons(std::move(blockButtons)),
      solutionPanels(std::move(solutionPanels)),
      solutions(std::move(solutions)),
      initialPositions(localPositionsOf(panels)),
      initialRotations(mapCells(panels, [this](Cell cell) { return at(panels, cell)->gameObject->localRotation(); })) {
    setHighlights(flattened(buttons), 1);
}

void RotatingSwapPuzzle::Process(InteractionEventType type) {
    // A tap during a turn is dropped, which keeps rotX and rotY on the same block until it is
    // down.
    if (type == InteractionEventType::Up && state == State::Waiting && usable) tap();
    if (type != InteractionEventType::Update) return;
    switch (state) {
        case State::Lifting: return lift();
        case State::Rotating: return rotate();
        case State::Lowering: return lower();
        case State::Waiting:
        case State::Solved: return;
    }
}

void RotatingSwapPuzzle::tap() {
    const Cell button = focusedCell(buttons);
    if (button == noCell) return;
    LevelBase::stampNow(at(buttons, button), buttonSpeed);
    rotX = button.column;
    rotY = button.row;
    liftTimer = 0;
    state = State::Lifting;
}

void RotatingSwapPuzzle::lift() {
    liftTimer += LevelTime::deltaTime;
    if (liftTimer > liftTime) {
        liftTimer = liftTime;
        rotateTimer = 0;
        state = State::Rotating;
    }
    SetLiftPos(liftTimer / liftTime);
}

void RotatingSwapPuzzle::rotate() {
    SetRotation(rotateTimer / rotateTime);
    rotateTimer += LevelTime::deltaTime;
    if (rotateTimer <= rotateTime) return;

    rotateTimer = rotateTime;
    // Has to come before the swaps, while the grid still matches the cells the panels left. It
    // also resets their rotations, which lowering does not touch.
    SetRotation(0);
    const Array<Cell, 4> cells = turningCells();
    // Carries the last panel to the front and the others one on: a, b, c, d becomes d, a, b, c
    // after the three swaps.
    for (int i = cells.size() - 1; i > 0; --i) std::swap(at(panels, cells[i]), at(panels, cells[i - 1]));
    // At once, or the panels would flash up over their old cells for a frame.
    SetLiftPos(1);
    state = State::Lowering;
}

void RotatingSwapPuzzle::lower() {
    liftTimer -= LevelTime::deltaTime;
    if (liftTimer < 0) {
        liftTimer = 0;
        state = CheckIsSolved() ? State::Solved : State::Waiting;
    }
    SetLiftPos(liftTimer / liftTime);
    LevelBase::stampNow(buttons[rotY][rotX], -buttonSpeed);
}

// In the order in which a panel travels through them.
Array<Cell, 4> RotatingSwapPuzzle::turningCells() const {
    return {{{rotY, rotX}, {rotY, rotX + 1}, {rotY + 1, rotX + 1}, {rotY + 1, rotX}}};
}

void RotatingSwapPuzzle::SetLiftPos(float height) {
    for (const Cell cell : turningCells()) {
        at(panels, cell)
            ->gameObject->setLocalPosition(at(initialPositions, cell) + Vector3::left * height * liftHeight);
    }
}

void RotatingSwapPuzzle::SetRotation(float rotation) {
    // Starting from the raised pose each time keeps the turns from adding up over the frames: a
    // fraction of 0.5 is 45 degrees from rest.
    SetLiftPos(1);
    const GameObject& hub = *buttons[rotY][rotX]->gameObject;
    const Quaternion turn = Quaternion::angleAxis(rotation * 90, hub.forward());
    for (const Cell cell : turningCells()) {
        GameObject& panel = *at(panels, cell)->gameObject;
        panel.setLocalRotation(at(initialRotations, cell));
        panel.setPosition(hub.position() + turn * (panel.position() - hub.position()));
        panel.setRotation(turn * panel.rotation());
    }
}

bool RotatingSwapPuzzle::CheckIsSolved() const {
    // Targets without a marked panel do not matter. A target of 2, 0 is column 2 in row 0, so its
    // numbers are swapped to make a cell.
    return everyCell(panels, [this](Cell cell) {
        const auto isThisCell = [=](const List<int>& target) { return Cell{target[1], target[0]} == cell; };
        return !contains(solutionPanels, at(panels, cell)) || std::ranges::any_of(solutions, isThisCell);
    });
}

void RotatingSwapPuzzle::record(Archive& archive) {
    // Kept for the check below, since the archive may replace the panels.
    const Elements built = flattened(panels);
    archive(usable, panels);
    archive.require(std::ranges::is_permutation(flattened(panels), built), "the panels are not this puzzle's");
    archive.fixed(buttons, solutionPanels);
    archive(solutions, initialPositions, initialRotations, liftTimer, rotateTimer);
    archive.index(rotX, buttons.width());
    archive.index(rotY, buttons.height());
    archive.range(state, 0, static_cast<int>(State::Solved));
}

}  // namespace vellaro
