// The chain of light: the player aims a beam at the left crystal, which passes it to the right one and so to the chest.
// Two winches raise the crystals' pillars.
#pragma once

#include "engine/level_table.h"

namespace vellaro::Level121::Lasers {

void init();
// For Drag and DragEnd.
void dragWinches(InteractionEventType type);
// For the Update event.
void update();

}  // namespace vellaro::Level121::Lasers
