// Asking after sets of elements, and the ways in which puzzles press them.
#pragma once

#include "engine/element_lists.h"
#include "puzzles/common/grid.h"

namespace vellaro {

bool anyAnimating(const Elements& elements);
bool anyAnimating(const Rows<ElementRef>& elements);

// There is one finger, so at most one element is focused. This gives noCell for none, and skips gaps.
Cell focusedCell(const Rows<ElementRef>& elements);

// Makes their "_Highlight" follow their value, up to this.
void setHighlights(const Elements& elements, float highlight);

// Starts a run afresh, even when the last one went the same way.
void restamp(ElementRef element, float direction);
// Sends the element to whichever end it is farther from.
void stampToOtherEnd(ElementRef element, float speed);
// Plays a button's whole press from its beginning.
void replayPress(ElementRef button, float speed);

}  // namespace vellaro
