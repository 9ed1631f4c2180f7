// The three sets of pistons, and the pillars that rise with them into stairs.
#pragma once

#include "engine/level_table.h"

namespace vellaro::Level119::Stairs {

void init();
void drag(InteractionEventType type);
void update();

}  // namespace vellaro::Level119::Stairs
