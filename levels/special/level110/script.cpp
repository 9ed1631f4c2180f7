// A leftover that has a row in the level table and does nothing, not even register its objects.
#include "levels/special/level110/objects.h"

namespace vellaro::Level110 {

void init() {}

void processEvent(InteractionEventType) {}

}  // namespace vellaro::Level110
