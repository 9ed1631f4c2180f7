// Pick and place: one tap picks a piece, and a later one puts it somewhere. Where it may go is the level's business.
#pragma once

#include "engine/element.h"

namespace vellaro {

// The "_Highlight" of a picked piece that has no frames to rise by.
inline constexpr float pickedHighlight = -0.6f;

// Both fields belong in the level's save block.
struct Pick {
    // Absent while nothing is picked.
    ElementRef piece;
    // Where the last piece was picked from. It stays when the pick ends.
    ElementRef camera;

    void take(ElementRef picked);
    // The piece stops showing as picked but stays in hand, for a move that takes time. Clear `piece` when that ends.
    void lower() const;
    // Lowers the piece, if there is one, and lets go of it.
    void drop();
    // For the Update event, unless a move is running: a piece does not follow the player to another viewpoint.
    void dropWhenAway();
};

}  // namespace vellaro
