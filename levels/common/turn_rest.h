// The rest that a tap turns a turner on to, when the turner stands between two rests: as one saved in the middle of a
// turn comes back, its aim lost, or as a drag let go of it. Its committed value is then still the rest it left, so a
// turn aimed at the rest nearest to that would stand still for good; it goes on to the next rest in its direction
// instead.
#pragma once

#include "engine/level_base.h"

namespace vellaro {

// The first rest beyond the turner's value: above it for a direction above 0, below it otherwise. Past the last rest
// that way, the last.
Hotspot nextRestOnward(ElementRef turner, const Hotspots& rests, int direction = 1);

// Turners that a tap sends on by one rest at a full turn a second, and only ever forwards, as the sixths of a ring of
// pipes or the quarters of a mirror. Their rests run from 0 to 1, the last being the first a turn later.

// Aims the turner at the rest after the one nearest to where it rests; aimed at the last, it aims at 1.
void aimAtNextRest(ElementRef turner, const Hotspots& rests);

// One step of such a turn, for the Update event. It stops exactly on its rest, and a turn that reaches 1 stands at 0.
// The fixed step can land a turn on its rest to the last bit, and that arrival commits it as well: left uncommitted,
// the next tap would aim at the rest it already stands on, and it would never turn again.
void turnOnward(ElementRef turner);

}  // namespace vellaro
