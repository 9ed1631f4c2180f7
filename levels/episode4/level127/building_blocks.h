// The two blocks that carry the houses up and down, and the main switch that works them.
#pragma once

#include "engine/level_table.h"

namespace vellaro::Level127::BuildingBlocks {

void init();
void drag(InteractionEventType type);
// Opens the ways over the roofs that are level and bridged.
void updateRoofAccess();
void update();
void showGears();

}  // namespace vellaro::Level127::BuildingBlocks
