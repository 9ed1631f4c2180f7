// The two boards of nine tiles that are put in order by changing places two at a time. The boards share one selection:
// the first tile tapped stands out from its board, the second a little less, and a quarter of a second later the two
// glide into each other's places. A tile tapped twice goes back to where it was.
#pragma once

#include "engine/element.h"
#include "engine/level_table.h"

namespace vellaro::Level54 {

// order[i] is the place that tile i stands on. A board is in order when each tile stands on the place of its number.
using SwapperOrder = Array<int, 9>;

struct SwapperSelection {
    ElementRef swapperFirst, swapperSecond;
    // Seconds until the two that are picked change places.
    float countdownToSwap = 0;
};

// One event for one board: its tiles, and the markers of the places they stand on, both in the order of their numbers.
void updateSwapperPositions(InteractionEventType type, SwapperSelection& selection, const Elements& elements,
                            const Elements& positions, SwapperOrder& order);

bool checkIfSwapCorrect(const SwapperOrder& order);

}  // namespace vellaro::Level54
