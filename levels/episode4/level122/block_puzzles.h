// The three panels of two-sided tiles. Tiles are exchanged, and buttons flip those of one row or column, until the
// picture is that of the mural.
#pragma once

#include "engine/archive.h"

namespace vellaro::Level122::BlockPuzzles {

void init();
void tap();
void update();
void block(Archive& archive);

}  // namespace vellaro::Level122::BlockPuzzles
