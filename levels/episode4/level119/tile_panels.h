// The three panels of tiles. A numbered tile lights the cells that far away from it, and prisms count the lights.
#pragma once

#include "engine/archive.h"

namespace vellaro::Level119::TilePanels {

void init();
void tap();
void update();
void block(Archive& archive);

}  // namespace vellaro::Level119::TilePanels
