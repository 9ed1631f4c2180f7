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

}  // namespace vellaro
