// The panel whose handle moves the stairs. Its keys say how far: to the plateau, or on to show the portal key.
#pragma once

#include <initializer_list>

namespace vellaro::Level124::StairsPanel {

void init();
// For Drag and DragEnd.
void drag();
// `keyItems` are the items that fit its places.
void tap(std::initializer_list<int> keyItems);
void updateStairs();
void updateLocks();

}  // namespace vellaro::Level124::StairsPanel
