// A leftover: one view of a door and its handle.
#include "levels/special/level19/objects.h"

namespace vellaro::Level19 {

using namespace LevelBase19;

void init() {
    objects.initLevel();
    pushCamera(camMain);
}

void processEvent(InteractionEventType) {}

}  // namespace vellaro::Level19
