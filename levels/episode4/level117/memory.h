// The three memory games. A lever shows tiles one after the other, and their buttons must be pressed in that order.
#pragma once

#include "engine/archive.h"

namespace vellaro::Level117::Memory {

void init();
void update();
void tap();
// The key has been put in.
void openThird();
void block(Archive& archive);

}  // namespace vellaro::Level117::Memory
