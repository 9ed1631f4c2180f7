// The four stone machines before the walled door. Each has a handle with three rests and three sliders that are up or
// down; the slider that the handle's rest names, when it is up, gives the machine its number, and the machine's weight
// turns to show it.
#pragma once

#include "engine/element.h"
#include "engine/level_table.h"

namespace vellaro::Level6 {

// A machine's parts, in the order of the save: the handle, the three sliders, the weight.
using Machine = Elements;

// Drives one machine for one event and gives its number, 0 to 3. The weight and the snapping advance once for every
// event, so twice in a frame that brings a drag as well as the update.
int runMachine(const Machine& machine, InteractionEventType type);

}  // namespace vellaro::Level6
