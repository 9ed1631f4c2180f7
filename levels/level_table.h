#pragma once

namespace vellaro {

// Gives the engine its table of level scripts. Every program calls it once, before the first scene loads.
void installLevelTable();

}  // namespace vellaro
