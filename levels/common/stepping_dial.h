// A dial that buttons turn from one hotspot to the next, round and round, at one turn a second.
#pragma once

#include "engine/level_base.h"

namespace vellaro {

// Aims it `step` (1 or -1) hotspots on from where it last rested. The hotspots run evenly from 0 to 1.
void stepDial(ElementRef dial, const Hotspots& hotspots, int step);
// For the Update event. A dial that arrives at 1 reads 0.
void turnDialToTarget(ElementRef dial);

}  // namespace vellaro
