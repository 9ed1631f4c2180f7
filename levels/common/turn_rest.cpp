#include "levels/common/turn_rest.h"

namespace vellaro {

Hotspot nextRestOnward(ElementRef turner, const Hotspots& rests, int direction) {
    const float value = turner->current;
    const Hotspot* best = nullptr;
    for (const Hotspot& rest : rests) {
        const bool beyond = direction > 0 ? rest.position > value : rest.position < value;
        if (!beyond) continue;
        const bool nearer = !best || (direction > 0 ? rest.position < best->position : rest.position > best->position);
        if (nearer) best = &rest;
    }
    if (best) return *best;
    // Nothing lies beyond: the end of the range that way.
    const Hotspot* last = &rests.front();
    for (const Hotspot& rest : rests)
        if (direction > 0 ? rest.position > last->position : rest.position < last->position) last = &rest;
    return *last;
}

}  // namespace vellaro
