// The pool with its lever, the two wells, and the bucket that goes between them and the beds.
#pragma once

#include "engine/level_table.h"

namespace vellaro::Level122::Waterworks {

void init();
void drag(InteractionEventType type);
void tap();
void update();

}  // namespace vellaro::Level122::Waterworks
