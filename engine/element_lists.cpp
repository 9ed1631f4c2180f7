/*
 * Searches a list for the first element with a flag, or sets a flag on all of it. Handles are
 * followed untested, so a list must hold only present elements.
 */
#include "engine/element_lists.h"

namespace vellaro {
namespace {

// The pointer to member lets both searches share this loop.
int indexWith(const Elements& list, bool Element::*flag) {
    for (int i = 0; i < list.size(); ++i) {
        if ((*list[i]).*flag) return i;
    }
    return -1;
}

}  // namespace

int focusedIndex(const Elements& list) { return indexWith(list, &Element::focused); }

int hitIndex(const Elements& list) { return indexWith(list, &Element::hit); }

void setUsable(const Elements& list, bool usable) {
    for (const ElementRef& element : list) element->usable = usable;
}

void setVisible(const Elements& list, bool visible) {
    for (const ElementRef& element : list) element->visible = visible;
}

}  // namespace vellaro
