/*
 * Runs a maze slider from the events its level sends. Drag events move it and change its current
 * cell through dragAcross; Update events see to its sound, glide it back once released, and fire
 * the activations of its cell. These clear marks in puzzleLayout, the table that the next drag
 * asks for free cells.
 */
#include "puzzles/drag_move_puzzle.h"

#include <algorithm>

#include "puzzles/common/motion.h"

namespace vellaro {
namespace {

constexpr BoardAxis fallingY{1, -1}, fallingZ{2, -1};
// The slider activates a cell only this near to its middle, not on the way across.
constexpr float activationReach = 0.005f;
constexpr float activatedFrom = 0.95f;

}  // namespace

DragMovePuzzle::DragMovePuzzle(Rows<int> puzzleLayout, const Rows<ElementRef>& positionsElements,
                               List<DragActivation> activations, ElementRef slider, int sliderX, int sliderY,
                               float dragSpeed, bool usable)
    : puzzleLayout(std::move(puzzleLayout)),
      slider(slider),
      positions(localPositionsOf(positionsElements)),
      activations(std::move(activations)),
      place{{sliderX, sliderY}, {sliderX, sliderY}},
      usable(usable),
      dragSpeed(dragSpeed) {}

void DragMovePuzzle::process(InteractionEventType type) {
    if (!usable) return;
    if (type == InteractionEventType::Update) update();
    if (isDragEvent(type) && slider->focused) {
        const auto isFree = [this](Cell cell) {
            // The bounds test must come first, since the drag probes cells past the edge of the
            // table.
            return hasCell(puzzleLayout, cell) && at(puzzleLayout, cell) == Empty;
        };
        dragAcross({positions, fallingY, fallingZ, dragSpeed, isFree}, slider, place, history);
    }
}

void DragMovePuzzle::update() {
    updateSlidingSound(slider, sliderLastFramePos, sliderStandingStillFor);
    const Vector3 middle = at(positions, place.current);
    if (!slider->focused) snapToCell(slider, middle);

    // Held or released makes no difference here, and the activation repeats with each Update while
    // the slider stays in reach.
    if (distance(localPositionOf(slider), middle) >= activationReach) return;
    for (const DragActivation& activation : activations) {
        if (place.current == Cell{activation.x, activation.y}) activate(activation);
    }
}

void DragMovePuzzle::activate(const DragActivation& activation) {
    for (ElementRef element : activation.elementsToActivate) LevelBase::stampNow(element);
    for (int i = 0; i < activation.xBlockers.size(); ++i) {
        // An openable cell holds 1 + 8 = 9 and becomes 1, which is Empty. A wall with the mark, 2
        // + 8 = 10, becomes 2 and stays shut.
        puzzleLayout[activation.xBlockers[i]][activation.yBlockers[i]] &= ~Blocker;
    }
}

// With no activations this is true from the start.
bool DragMovePuzzle::isSolved() const {
    return std::ranges::all_of(activations, [](const DragActivation& activation) {
        return std::ranges::all_of(activation.elementsToActivate,
                                   [](ElementRef element) { return element->current >= activatedFrom; });
    });
}

void DragMovePuzzle::DragActivation::record(Archive& archive) {
    archive.fixed(x, y, elementsToActivate, xBlockers, yBlockers);
}

void DragMovePuzzle::record(Archive& archive) {
    archive(puzzleLayout);
    archive.fixed(slider);
    archive(positions, activations);
    // Checks its cells against positions, so those must be read first.
    place.record(archive, positions);
    archive(usable, dragSpeed, sliderLastFramePos, sliderStandingStillFor);
}

}  // namespace vellaro
