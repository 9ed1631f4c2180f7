// The panel under the pool. Its nine pieces stand for the nine pillars above, and change places as those do. Three
// pillars hold a floating stone each, low, middle and high: in the right places those are steps over the water.
#pragma once

#include "engine/archive.h"

namespace vellaro::Level114::BigMagnets {

void init();
// Its boulder is gone: the piece may be moved from now on.
void unblock(int piece);
void tap();
void update();
void block(Archive& archive);

}  // namespace vellaro::Level114::BigMagnets
