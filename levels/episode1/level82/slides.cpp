#include "levels/episode1/level82/slides.h"

namespace vellaro::Level82 {

using namespace LevelScript;

namespace {

// How far the finger must be from the base's middle before its circling counts.
constexpr float deadZone = 20;
// How close to a piece's turn the base must stand for the piece to go in.
constexpr float alignment = 0.01f;
// How far in a piece must be pushed to be set into the base.
constexpr float setIn = 0.9f;

void turnBase(ElementRef base, InteractionEventType type) {
    if (!base->focused) return;
    const float turned = dragRotate(type, base, false, 1, deadZone);
    stateOffset(base, turned, true);
    if (base->current == 1) stateSet(base, 0, true);
}

void slidePiece(ElementRef base, const SlidePiece& slide, InteractionEventType type) {
    const ElementRef piece = slide.piece;
    if (!piece->focused || !piece->usable) return;
    const float wanted = base->current == 1 && slide.rotation == 0 ? 1 : slide.rotation;
    const bool aligned = closeEnough(base->current, wanted, alignment);
    const Vector3 dragged = CameraControls::differenceFrame;
    const float change = slide.alongX ? dragged.x * slide.factor : -(dragged.y * slide.factor);
    if (aligned) {
        stateOffset(piece, change, true);
    } else if (piece->current <= slide.limit) {
        stateOffset(piece, change, true);
        if (piece->current > slide.limit) stateSet(piece, slide.limit - 0.01f, true);
    }
    if (type != DragEnd) return;
    if (piece->current <= setIn && piece->current > slide.limit) stateSet(piece, slide.limit, true);
    if (piece->current >= setIn) {
        piece->visible = false;
        piece->usable = false;
        slide.placed->visible = true;
    }
}

}  // namespace

bool slidePuzzle(ElementRef puzzleBase, std::span<const SlidePiece> pieces, InteractionEventType type) {
    turnBase(puzzleBase, type);
    for (const SlidePiece& slide : pieces) slidePiece(puzzleBase, slide, type);
    for (const SlidePiece& slide : pieces) {
        if (slide.piece->current < setIn || slide.piece->visible) return false;
    }
    return true;
}

}  // namespace vellaro::Level82
