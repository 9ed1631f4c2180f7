// The basement's two boards. A tap on a prism prints the chosen glyph on it, and a second glyph goes inside the first.
#pragma once

#include "engine/archive.h"

namespace vellaro::Level117::Prisms {

void init();
void update();
void tap();
// The save block holds their state in two stretches.
void blockOfSlots(Archive& archive);
void blockOfPieces(Archive& archive);

}  // namespace vellaro::Level117::Prisms
