/*
 * Exchanges two tapped pieces of a panel, with one selection shared by the panels that use it. The
 * first tap picks a piece, the second starts the exchange, and update() carries it out over the
 * following frames.
 */
#include "levels/episode4/level122/pieces.h"

#include "levels/common/level.h"
#include "levels/common/square_swap.h"

namespace vellaro::Level122::Pieces {
namespace {

SquareSwap squareSwap;

// A panel's y axis points into its wall.
void lift(ElementRef piece, float height) {
    // Shifts the piece from where it now stands, so update() calls this after advance().
    const ObjectRef object = piece->gameObject;
    object->setLocalPosition(object->localPosition() - Vector3::up * height);
}

}  // namespace

void reset() { squareSwap = {}; }

void init(const Elements& pieces, const List<int>& kinds) {
    for (int k = 0; k < pieces.size(); ++k) {
        pieces[k]->soundActivate = once(AudioLib::stoneClickShort);
        if (kinds[k] != filler) pieces[k]->animateMaterialTo = pickedHighlight;
    }
}

void tap(const Elements& pieces, const List<int>& kinds, List<int>& slots) {
    const int tapped = focusedIndex(pieces);
    // While an exchange runs, taps are ignored, so its two pieces cannot change midway.
    if (tapped < 0 || squareSwap.running()) return;
    if (!squareSwap.pick.piece) {
        if (kinds[tapped] != filler) squareSwap.take(pieces[tapped]);
        return;
    }
    const int selected = indexOf(pieces, squareSwap.pick.piece);
    // A second tap on the same piece deselects it, as does a tap on a panel that does not hold the
    // picked piece.
    if (selected == tapped || selected < 0) return squareSwap.pick.drop();
    squareSwap.start(pieces[tapped]);
    std::swap(slots[selected], slots[tapped]);
}

void dropSelection() {
    if (!squareSwap.running()) squareSwap.pick.drop();
}

void update() {
    if (!squareSwap.running()) return squareSwap.pick.dropWhenAway();
    if (squareSwap.advance()) return squareSwap.finish();
    // The picked piece rises twice as far as its partner, which keeps them apart as they pass.
    lift(squareSwap.pick.piece, 0.04f * squareSwap.lift());
    lift(squareSwap.partner, 0.02f * squareSwap.lift());
}

void block(Archive& archive) { squareSwap.block(archive); }

}  // namespace vellaro::Level122::Pieces
