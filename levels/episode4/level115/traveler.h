// A stone that two wheels drive down a zigzag groove: one wheel works the upright legs, the other the level ones.
#pragma once

#include "engine/archive.h"

namespace vellaro::Level115::TravelerTrack {

void init();
// For Drag and DragEnd.
void drag();
bool isAtEnd();
void block(Archive& archive);

}  // namespace vellaro::Level115::TravelerTrack
