/*
 * Swaps two tiles: `take` notes the first and its position, `start` the second, and `advance`
 * slides both until it returns true.
 */
#include "levels/common/square_swap.h"

#include "engine/level_flow.h"

namespace vellaro {
namespace {

// On the swap's clock.
constexpr float departure = 0.1f, arrival = 1.1f;

}  // namespace

void SquareSwap::take(ElementRef tile) {
    pick.take(tile);
    pickedFrom = tile->gameObject->position();
}

void SquareSwap::start(ElementRef other) {
    partner = other;
    partnerFrom = other->gameObject->position();
    // Lowering keeps `pick.piece` set, and `advance` still needs it to move the first tile.
    pick.lower();
    time = 0;
}

bool SquareSwap::advance(float clockRate) {
    time += LevelTime::deltaTime * clockRate;
    // At time 0.6 the factor is 0.5 and the tiles are half-way; at 1.1 it is 1 and they have
    // changed places.
    pick.piece->gameObject->setPosition(lerp(pickedFrom, partnerFrom, time - departure));
    partner->gameObject->setPosition(lerp(partnerFrom, pickedFrom, time - departure));
    return time > arrival;
}

// Goes from 0 at the start to 1 at time 0.55 and back to 0 at 1.1.
float SquareSwap::lift() const { return 1 - std::abs(repeat(time / arrival * 2, 2) - 1); }

void SquareSwap::block(Archive& archive) {
    archive(pick.piece, partner, partnerFrom, pickedFrom, time, pick.camera);
    // A picked tile without a partner is a valid save; a partner alone would leave `advance`
    // nothing to swap it with.
    archive.require(pick.piece || !partner, "a swap lacks its first tile");
}

}  // namespace vellaro
