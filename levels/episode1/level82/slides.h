// The two slide puzzles of the first temple. A base turns under a circling finger, and rests on its eighths; each piece
// slides into it along one axis of the screen, but goes all the way in only while the base stands at that piece's own
// turn. Elsewhere the base's rim stops it. Pushed in far enough, a piece is set into the base for good.
#pragma once

#include <span>

#include "levels/common/level.h"

namespace vellaro::Level82 {

struct SlidePiece {
    SceneElement piece, placed;
    // The turn of the base that lets it in, how far it goes in against the rim at any other, the axis of the screen it
    // moves along and which way.
    float rotation, limit;
    bool alongX;
    float factor;
};

// For Drag and DragEnd at the puzzle's view. True once every piece is set in.
bool slidePuzzle(ElementRef puzzleBase, std::span<const SlidePiece> pieces, InteractionEventType type);

// The rests of both bases.
inline const Hotspots& hotspotPuzzle8 = hotspots8;

}  // namespace vellaro::Level82
