// The three gates of each side bridge. On the left, numbered squares change places until two halves weigh the same; on
// the right, hexagons are turned until their lines join.
#pragma once

#include "engine/archive.h"
#include "engine/level_table.h"

namespace vellaro::Level112::Gates {

void init();
void drag(InteractionEventType type);
void update();
void tap();
void block(Archive& archive);

}  // namespace vellaro::Level112::Gates
