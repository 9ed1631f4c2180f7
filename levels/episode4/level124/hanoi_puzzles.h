// Three tables of discs on rods. Discs move one at a time, any onto any, until one rod holds them in the right order.
// The third table also hides a note.
#pragma once

#include "engine/archive.h"

namespace vellaro::Level124::HanoiPuzzles {

void init();
void tap();
void update();
void block(Archive& archive);
// The count towards the note lies apart from the rest in the save.
void noteBlock(Archive& archive);

}  // namespace vellaro::Level124::HanoiPuzzles
