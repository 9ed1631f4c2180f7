/*
 * Picks where a turner goes next and carries it there: nextRestOnward searches by value and leaves
 * the turner alone, while aimAtNextRest sets the target that turnOnward then chases frame by
 * frame.
 */
#include "levels/common/turn_rest.h"

#include "platform/core/clock.h"

namespace vellaro {

// The rests must not be empty, since the fallback starts from the first.
Hotspot nextRestOnward(ElementRef turner, const Hotspots& rests, int direction) {
    const float value = turner->current;
    const Hotspot* best = nullptr;
    for (const Hotspot& rest : rests) {
        // Strict, so a rest the turner stands on exactly is passed over. The rests may come in any
        // order.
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

void aimAtNextRest(ElementRef turner, const Hotspots& rests) {
    const int i = LevelBase::pickHotspotIndex(turner, rests);
    // With rests 0, 0.5 and 1, index 0 gives 0.5 and index 1 gives a literal 1, which turnOnward
    // tests for exactly.
    turner->target = i + 1 < rests.size() - 1 ? rests[i + 1].position : 1;
}

void turnOnward(ElementRef turner) {
    if (turner->current < turner->target) turner->current += Time::deltaTime;
    if (turner->current < turner->target) return;
    if (turner->target == 1) {
        turner->target = turner->current = turner->commited = 0;
    } else {
        turner->current = turner->commited = turner->target;
    }
}

}  // namespace vellaro
