/*
 * Works out where an interface rectangle lies on the screen from its anchors, pivot and size. A
 * placement pairs a rectangle in local units with a matrix to screen pixels, and UiRect::placement
 * builds it by asking each parent in turn, up to a canvas or the screen. Nothing is stored, so a
 * change to a parent shows in the next call.
 */
#include "platform/ui/ui_rect.h"

#include "platform/core/device.h"
#include "platform/scene/description.h"
#include "platform/ui/canvas.h"

namespace vellaro {
namespace {

const ComponentType rectType{"UiRect", [](GameObject& object, const Value& fields, const Links&) {
                                 UiRect& rect = object.add<UiRect>();
                                 rect.anchorMin = fields["anchorMin"].vector2(rect.anchorMin);
                                 rect.anchorMax = fields["anchorMax"].vector2(rect.anchorMax);
                                 rect.pivot = fields["pivot"].vector2(rect.pivot);
                                 rect.sizeDelta = fields["size"].vector2(rect.sizeDelta);
                                 rect.clips = fields["clips"].flag();
                             }};

// The point of the parent's space from which the local position counts.
Vector2 anchorPoint(const UiRect& rect, Rect parent) {
    // The pivot picks a point between the anchors: in a parent 200 wide, anchors 0.25 and 0.75
    // with pivot 0.5 give 100.
    return parent.min() + scaled(parent.size(), rect.anchorMin + scaled(rect.anchorMax - rect.anchorMin, rect.pivot));
}

}  // namespace

Vector2 Placement::localOf(Vector2 pixel) const {
    const Vector2 across = toScreen.x.xy(), up = toScreen.y.xy(), way = pixel - toScreen.origin.xy();
    const float area = cross(across, up);
    // The axes have collapsed onto a line, so no single local point belongs to the pixel.
    if (area == 0) return {notANumber, notANumber};
    // Solves way = across * x + up * y. With axes (2, 0) and (0, 2), a way of (6, 4) gives 12 / 4
    // = 3 and 8 / 4 = 2.
    return {cross(way, up) / area, cross(across, way) / area};
}

Rect Placement::screenRect() const {
    // The upright box around a rectangle that may be turned: 100 by 50 at a right angle gives 50
    // by 100.
    const Vector2 size = (absolute(toScreen.x) * rect.width + absolute(toScreen.y) * rect.height).xy();
    const Vector2 corner = pixelOf(rect.center()) - size / 2;
    return {corner.x, corner.y, size.x, size.y};
}

void UiRect::setOffsets(Vector2 offsetMin, Vector2 offsetMax) {
    // The size must be set first, as the position uses it. Anchors (0, 0) and (1, 1) with offsets
    // (10, 10) and (-10, -10) leave a margin of 10 on every side.
    sizeDelta = offsetMax - offsetMin;
    setAnchoredPosition(offsetMin + scaled(sizeDelta, pivot));
}

Placement UiRect::placement() const {
    const Handle<Canvas> own = object().get<Canvas>();
    // A canvas on the object itself overrules the anchors and ends the climb.
    return own ? own->placement() : placementIn(parentPlacement());
}

Placement UiRect::placementIn(const Placement& parent) const {
    const Vector2 size = scaled(parent.rect.size(), anchorMax - anchorMin) + sizeDelta;
    const Vector2 at = anchorPoint(*this, parent.rect) + anchoredPosition();
    // The local origin lies on the pivot, so rotation and scale act about it.
    return {{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y},
            parent.toScreen * Matrix::of({at.x, at.y, 0}, object().localRotation(), object().localScale())};
}

void UiRect::setScreenPosition(Vector2 pixel) {
    const Placement parent = parentPlacement();
    // The reverse of the sum in placementIn, so the pivot lands on the pixel.
    setAnchoredPosition(parent.localOf(pixel) - anchorPoint(*this, parent.rect));
}

Handle<Canvas> UiRect::canvas() const {
    // Starts with the object itself, so the nearest canvas wins; with none above, the handle is
    // empty.
    for (ObjectRef above = object(); above; above = above->parent()) {
        if (const Handle<Canvas> found = above->get<Canvas>()) return found;
    }
    return {};
}

Placement UiRect::parentPlacement() const {
    const ObjectRef parent = object().parent();
    if (const Handle<UiRect> rect = parent ? parent->get<UiRect>() : nullptr) return rect->placement();
    // With no parent, or one without a UiRect, the whole screen serves as the parent.
    return {{0, 0, Screen::size().x, Screen::size().y}, {}};
}

}  // namespace vellaro
