// All six panels are played by exchanging two pieces, and the level has one selection for them all.
#pragma once

#include "engine/archive.h"

namespace vellaro::Level122::Pieces {

// The kind of a piece that only ever moves as the partner of another.
inline constexpr int filler = -1;

void reset();
void init(const Elements& pieces, const List<int>& kinds);
// For the Up event. `slots` says where each piece stands, and changes as soon as the partner is tapped.
void tap(const Elements& pieces, const List<int>& kinds, List<int>& slots);
// Leaves a running exchange alone.
void dropSelection();
void update();
void block(Archive& archive);

}  // namespace vellaro::Level122::Pieces
