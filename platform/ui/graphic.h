// What images and texts have in common: a colour, and a rectangle that is drawn and may catch the pointer.
#pragma once

#include "platform/ui/ui_rect.h"

namespace vellaro {

class Painter;

// An object has at most one. A disabled graphic is not drawn and catches nothing; a transparent one still catches.
class Graphic : public Component {
public:
    Color color;
    bool catchesPointer = false;

    UiRect& rect() const { return UiRect::of(object()); }

    // Draws into `area`, which is the rectangle in its own space.
    virtual void paint(Painter& painter, Rect area) const = 0;
};

}  // namespace vellaro
