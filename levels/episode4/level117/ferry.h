// The boat. Two pictures lie in quarters on the two faces of a plate that turns over, and two places beside the plate
// carry quarters from one face to the other. With both pictures whole, a lever sends the boat across the lake.
#pragma once

#include "engine/archive.h"
#include "engine/level_table.h"

namespace vellaro::Level117::Ferry {

void init();
void drag(InteractionEventType type);
void update();
void tap();
void block(Archive& archive);

}  // namespace vellaro::Level117::Ferry
