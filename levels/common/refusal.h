// The answer to a move that a puzzle does not allow, or to an item that does not fit where it is used.
#pragma once

namespace vellaro {

// A dull knock and a short jolt of the view, so that a player who tries it learns that the way is shut rather than
// that nothing is there. Asked for in every frame of a press, it answers once.
void refuse();

// Whether an item is selected at all.
bool holdingItem();

}  // namespace vellaro
