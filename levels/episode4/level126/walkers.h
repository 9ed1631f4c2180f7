// The three puzzles of the right garden. Each step into a cell counts; the walker must leave with every cell full.
#pragma once

#include "engine/archive.h"

namespace vellaro::Level126::Walkers {

void init();
void tap();
void update();
void block(Archive& archive);

}  // namespace vellaro::Level126::Walkers
