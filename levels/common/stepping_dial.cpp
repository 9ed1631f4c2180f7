#include "levels/common/stepping_dial.h"

#include "platform/core/clock.h"

namespace vellaro {

using namespace LevelBase;

// Both write the fields themselves: stateSet would overwrite the target, and wrap a 1 into a 0 too early.

void stepDial(ElementRef dial, const Hotspots& hotspots, int step) {
    const int last = hotspots.size() - 1;
    int next = pickHotspotIndex(dial, hotspots) + step;
    if (next < 0) {
        dial->current = 1;
        next = last - 1;
    } else if (next > last) {
        dial->current = 0;
        next = 1;
    }
    dial->target = hotspots[next].position;
}

void turnDialToTarget(ElementRef dial) {
    dial->current = moveTowards(dial->current, dial->target, Time::deltaTime);
    if (!closeEnough(dial->current, dial->target, 0.01f)) return;
    dial->commited = dial->target;
    if (dial->target == 1) dial->current = dial->target = dial->commited = 0;
}

}  // namespace vellaro
