/*
 * Questions over lists and tables of elements, and presses built on stampNow, where the sign of
 * the speed picks the direction of the run.
 */
#include "puzzles/common/buttons.h"

#include <algorithm>

#include "engine/level_base.h"

namespace vellaro {

using namespace LevelBase;

bool anyAnimating(const Elements& elements) { return std::ranges::any_of(elements, isAnimating); }

bool anyAnimating(const Rows<ElementRef>& elements) {
    return std::ranges::any_of(elements, [](const Elements& row) { return anyAnimating(row); });
}

Cell focusedCell(const Rows<ElementRef>& elements) {
    // The first test keeps empty places in the table from being dereferenced.
    return findCell(elements, [&](Cell cell) { return at(elements, cell) && at(elements, cell)->focused; });
}

void setHighlights(const Elements& elements, float highlight) {
    for (ElementRef element : elements) element->animateMaterialTo = highlight;
}

void restamp(ElementRef element, float direction) {
    unstamp(element);
    stampNow(element, direction);
}

// A value of exactly 0.5 counts as the low end, so it gets +speed.
void stampToOtherEnd(ElementRef element, float speed) { stampNow(element, element->current > 0.5f ? -speed : speed); }

void replayPress(ElementRef button, float speed) {
    button->current = 0;
    restamp(button, speed);
}

}  // namespace vellaro
