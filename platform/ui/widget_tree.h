// The one walk through a canvas that drawing and hit testing share, so that what is seen is what is pressed.
#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace vellaro {

// What a widget has from the objects above it.
struct Surroundings {
    Placement placement;
    // In pixels.
    Rect clip;
    float alpha = 1;
    bool catchesPointer = true;
};

struct WidgetParts {
    const UiRect* rect = nullptr;
    const CanvasGroup* group = nullptr;
    const Graphic* graphic = nullptr;

    // Those that are enabled.
    static WidgetParts of(const GameObject& object);
};

Surroundings surroundingsOf(const Canvas& canvas);
Surroundings within(const Surroundings& parent, const WidgetParts& parts);

// Calls visit(parts, surroundings) for the active widgets below an object, hindmost first. The visitor may change the
// surroundings for what lies below a widget, and returns whether to go there.
template <class Visit>
void forEachWidget(const GameObject& parent, const Surroundings& around, const Visit& visit) {
    for (const GameObject* child : parent.children()) {
        if (!child->activeSelf()) continue;
        const WidgetParts parts = WidgetParts::of(*child);
        if (!parts.rect) continue;
        Surroundings own = within(around, parts);
        if (visit(parts, own)) forEachWidget(*child, own, visit);
    }
}

}  // namespace vellaro
