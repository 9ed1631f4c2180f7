// Asking and telling a whole list of elements at once.
#pragma once

#include "engine/element.h"

namespace vellaro {

// The place in the list of the element that is focused, or hit; -1 when there is none.
int focusedIndex(const Elements& list);
int hitIndex(const Elements& list);

void setUsable(const Elements& list, bool usable);
void setVisible(const Elements& list, bool visible);

}  // namespace vellaro
