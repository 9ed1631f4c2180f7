// The two boards of eight triangles. Some are pieces and the others empty cells, and a piece flips over an edge into
// an empty cell. The first board turns the second round; that one has two answers, for the key and for a note.
#pragma once

#include "engine/archive.h"

namespace vellaro::Level116::Triangles {

void init();
void tap();
void update();
void block(Archive& archive);

}  // namespace vellaro::Level116::Triangles
