// Arrows and magnets turn by a quarter at each tap.
#pragma once

#include "engine/element.h"

namespace vellaro::Level114 {

// Up, right, down, left.
inline constexpr int directions = 4;
constexpr int reversed(int direction) { return (direction + 2) % directions; }

// Starts the turn and advances `direction`. A piece that is still turning ignores it.
void startQuarterTurn(ElementRef piece, int& direction);
// For the Update event.
void advanceQuarterTurn(ElementRef piece);

}  // namespace vellaro::Level114
