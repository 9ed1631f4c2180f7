/*
 * Toggles a button with each accepted tap and compares the whole pattern in buttonPressed with the
 * registered solutions. The pattern changes at once while the buttons are still moving, so solved
 * can be set before IsSolved reports it. Once solved, further taps are ignored.
 */
#include "puzzles/grid_input_puzzle.h"

#include <algorithm>

#include "puzzles/common/buttons.h"

namespace vellaro {

GridInputPuzzle::GridInputPuzzle(Grid<ElementRef> panel)
    : buttons(std::move(panel)),
      width(buttons.width()),
      height(buttons.height()),
      buttonPressed(mapCells(buttons, [this](Cell cell) { return at(buttons, cell)->current == 1; })) {
    setHighlights(flattened(buttons), 1);
}

void GridInputPuzzle::Process(InteractionEventType type) {
    if (type != InteractionEventType::Up || !usable || solved) return;
    const Cell cell = focusedCell(buttons);
    if (cell == noCell || LevelBase::isAnimating(at(buttons, cell))) return;

    at(buttonPressed, cell).flip();
    LevelBase::stampNow(at(buttons, cell), at(buttonPressed, cell) ? buttonAnimationSpeed : -buttonAnimationSpeed);
    updateSolved();
}

void GridInputPuzzle::updateSolved() {
    solved = std::ranges::any_of(solutions, [this](const Grid<bool>& solution) { return checkSolution(solution); });
}

bool GridInputPuzzle::checkSolution(const Grid<bool>& solution) const {
    // The solution is read at every cell of the panel, so it must be at least as large; anything
    // beyond goes unread.
    return everyCell(buttonPressed, [&](Cell cell) { return at(solution, cell) == at(buttonPressed, cell); });
}

bool GridInputPuzzle::IsSolved() const { return solved && !anyAnimating(buttons); }

// Solutions are not part of the record; they come from RegisterSolution alone.
void GridInputPuzzle::record(Archive& archive) {
    archive(usable);
    archive.fixed(buttons, width, height);
    archive(buttonPressed, solved);
}

}  // namespace vellaro
