// The three puzzles of the left garden. A rocket must reach its goal on a ration of moves and of left turns.
#pragma once

#include "engine/archive.h"

namespace vellaro::Level126::Rockets {

void init();
void tap();
void update();
void block(Archive& archive);

}  // namespace vellaro::Level126::Rockets
