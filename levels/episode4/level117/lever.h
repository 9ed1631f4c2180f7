// The levers of this level spring back while the thing that they have started is going on.
#pragma once

#include "levels/common/mechanisms.h"

namespace vellaro::Level117 {

// For the Update event. True while it is usable and has come to rest at its far end.
inline bool leverPulled(ElementRef lever) {
    if (lever->focused) return false;
    if (!lever->usable) {
        LevelBase::stateTowards(lever, 0, 1, true, false);
        return false;
    }
    snapToHotspot(lever, hotspots1, 1);
    return atEnd(lever);
}

}  // namespace vellaro::Level117
