// The four levers. Three fire the temples' lasers, which feed the freeze ray; the fourth turns that on the lava.
#pragma once

#include "levels/episode4/level125/objects.h"

namespace vellaro::Level125::Lasers {

void init();
void drag(InteractionEventType type);
void update();

}  // namespace vellaro::Level125::Lasers
