// The seed chest and the two beds, whose plants grow into a stair; and the hatch that the second bed's winch opens.
#pragma once

#include "engine/archive.h"
#include "engine/level_table.h"

namespace vellaro::Level122::Gardens {

void init();
void drag(InteractionEventType type);
void tap();
void update();
void block(Archive& archive);

}  // namespace vellaro::Level122::Gardens
