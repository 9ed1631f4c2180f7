/*
 * Works out what a widget takes over from the objects above it. surroundingsOf starts at the
 * canvas with the whole screen as clip, WidgetParts::of gathers an object's enabled parts, and
 * within combines the two for the next level down. within uses the rectangle without checking for
 * it, so a caller must first skip objects that have none, as forEachWidget does.
 */
#include "platform/ui/widget_tree.h"

#include <algorithm>
#include <typeinfo>

#include "platform/core/device.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace vellaro {
namespace {

Rect overlap(Rect a, Rect b) {
    const float left = std::max(a.x, b.x), right = std::min(a.max().x, b.max().x);
    const float bottom = std::max(a.y, b.y), top = std::min(a.max().y, b.max().y);
    // Rectangles that do not meet get size 0 and not a negative one: spans 0 to 10 and 20 to 30
    // give left 20 and right 10, so width 0.
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

}  // namespace

// This runs for every widget in every frame. The classes are final, so their identity can be compared by address, which
// is many times quicker than a dynamic_cast that fails.
WidgetParts WidgetParts::of(const GameObject& object) {
    WidgetParts parts;
    for (const auto& owned : object.components()) {
        const Component& component = *owned;
        if (!component.enabled()) continue;
        const std::type_info* type = &typeid(component);
        if (type == &typeid(UiRect)) {
            parts.rect = static_cast<const UiRect*>(&component);
        } else if (type == &typeid(Image) || type == &typeid(Text)) {
            parts.graphic = static_cast<const Graphic*>(&component);
        } else if (type == &typeid(CanvasGroup)) {
            parts.group = static_cast<const CanvasGroup*>(&component);
        }
    }
    return parts;
}

Surroundings surroundingsOf(const Canvas& canvas) {
    return {canvas.placement(), {0, 0, Screen::size().x, Screen::size().y}};
}

Surroundings within(const Surroundings& parent, const WidgetParts& parts) {
    Surroundings own = parent;
    own.placement = parts.rect->placementIn(parent.placement);
    // Needs the placement from the line above. A turned widget clips to the upright rectangle
    // around it, which is larger than its own outline.
    if (parts.rect->clips) own.clip = overlap(own.clip, own.placement.screenRect());
    if (parts.group) {
        own.alpha *= clamp01(parts.group->alpha);
        own.catchesPointer &= parts.group->catchesPointer;
    }
    return own;
}

}  // namespace vellaro
