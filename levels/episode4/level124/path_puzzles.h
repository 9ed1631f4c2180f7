// Four boards of rolling tiles. Each tile points at the next; tracing every branch from the start opens a niche, and
// one wrong tile undoes the whole board.
#pragma once

#include "engine/archive.h"

namespace vellaro::Level124::PathPuzzles {

void init();
void tap();
void update();
void block(Archive& archive);

}  // namespace vellaro::Level124::PathPuzzles
