// The three stone symbols in the portal's base. Turned into each pattern on the wall, they let the base down.
#pragma once

namespace vellaro::Level120::Symbols {

void init();
// For the Up event. The three symbols are the items from `firstItem` on.
void place(int firstItem);
void tapButtons();
// For the Update event.
void update();

}  // namespace vellaro::Level120::Symbols
