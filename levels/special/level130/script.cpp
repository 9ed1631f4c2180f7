// A leftover: one view of the portal and its hidden step.
#include "levels/special/level130/objects.h"

namespace vellaro::Level130 {

using namespace LevelBase130;

void init() {
    objects.initLevel();
    pushCamera(camMain);
}

void processEvent(InteractionEventType) {}

void block(Archive&) {}

}  // namespace vellaro::Level130
