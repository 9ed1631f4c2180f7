/*
 * Drags the focused slider, pulls its connected sliders along, and lets the sliders that are not
 * focused glide to a stop. Drag events change the values through drag; the Update event then snaps
 * them and compares their stops with the registered solutions. Once solved is set, drags are
 * refused but snapping goes on, and isSolved waits until the sliders are still.
 */
#include "puzzles/slider_input_puzzle.h"

#include <algorithm>

#include "engine/level_flow.h"
#include "engine/pointer.h"
#include "puzzles/common/buttons.h"

namespace vellaro {

using namespace LevelBase;

SliderInputPuzzle::SliderInputPuzzle(Elements elements, int hotspotNum, const List<int>& startingPositions,
                                     float sliderDragX, float sliderDragY, Rows<float> connections,
                                     float sliderSnapSpeed)
    : sliders(std::move(elements)),
      connections(std::move(connections)),
      hotspots(regularHotspots(hotspotNum)),
      sliderSnapSpeed(sliderSnapSpeed),
      sliderDragX(sliderDragX),
      sliderDragY(sliderDragY) {
    for (int i = 0; i < sliders.size(); ++i) currentToHotspot(sliders[i], hotspots[startingPositions[i]]);
}

void SliderInputPuzzle::Process(InteractionEventType type) {
    if (isDragEvent(type) && usable && !solved) {
        if (const int dragged = focusedIndex(sliders); dragged >= 0)
            drag(dragged, type == InteractionEventType::DragEnd);
    }
    if (type != InteractionEventType::Update) return;
    for (ElementRef slider : sliders) {
        // The focused slider is left to the pointer; snapping would pull against the drag.
        if (slider->focused) continue;
        moveTowardsHotspot(slider, hotspots[pickHotspotIndex(slider, hotspots)],
                           LevelTime::deltaTime * sliderSnapSpeed);
    }
    if (!solved) updateSolved();
}

void SliderInputPuzzle::drag(int dragged, bool commit) {
    const float change = dot(CameraControls::difference.xy(), {sliderDragX, sliderDragY});
    const float moved = stateOffset(sliders[dragged], change, commit);

    // Not held to their range, so that dragging back undoes the push exactly.
    for (int other = 0; other < sliders.size(); ++other) {
        // A missing connection means no pull. With a factor of 0.5, a move of 0.2 shifts the other
        // slider by 0.1.
        if (other == dragged || !hasCell(connections, {dragged, other})) continue;
        sliders[other]->current += moved * connections[dragged][other];
        if (commit) sliders[other]->commited = sliders[other]->current;
    }
}

void SliderInputPuzzle::updateSolved() {
    solved = std::ranges::any_of(solutions, [this](const List<int>& solution) { return checkSolution(solution); });
}

bool SliderInputPuzzle::checkSolution(const List<int>& solution) const {
    for (int i = 0; i < sliders.size(); ++i) {
        // Goes by the stop that snapping would pick, so a slider can match before it arrives. The
        // solution needs an entry for each slider.
        if (pickHotspotIndex(sliders[i], hotspots) != solution[i]) return false;
    }
    return true;
}

bool SliderInputPuzzle::isSolved() const { return solved && !anyAnimating(sliders); }

}  // namespace vellaro
