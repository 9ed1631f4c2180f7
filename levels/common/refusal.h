// The answer to a move that a puzzle does not allow, or to an item that does not fit where it is used.
#pragma once

namespace vellaro {

// A dull knock and a short jolt of the view, so that a player who tries it learns that the way is shut rather than
// that nothing is there. Asked for in every frame of a press, it answers once. A drag that runs into a stop is only
// knocked: a jolting view would move what the finger holds.
void refuse(bool jolt = true);

// The level time of the last answer, or -1.
inline float refusedAt = -1;

// Whether an item is selected at all.
bool holdingItem();

}  // namespace vellaro
