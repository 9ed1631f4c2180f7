// The tower's elevator. The highest gear that is in mesh with the motor chooses the floor, and a lever sends it there.
#pragma once

#include "engine/archive.h"

namespace vellaro::Level117::Lift {

// The gears are the level's first items.
inline constexpr int gearCount = 3;

void init();
void update();
void tap();
void block(Archive& archive);

}  // namespace vellaro::Level117::Lift
