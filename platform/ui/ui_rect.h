// The anchored rectangle that every object of the interface has. Lengths are canvas units, x right and y up.
//
// The anchors are two points of the parent's rectangle, in fractions of it. The rectangle is as large as the space
// between them plus `sizeDelta`, and the object's local position is the way from the anchors to the pivot. So under the
// default anchors, a local position counts from the parent's centre. The local rotation and scale act about the pivot.
#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/game_object.h"

namespace vellaro {

class Canvas;

// Where a rectangle lies: in its own space, whose origin is the pivot, and the way from that space to pixels.
struct Placement {
    Rect rect;
    Matrix toScreen;

    Vector2 pixelOf(Vector2 local) const { return toScreen.point({local.x, local.y, 0}).xy(); }
    // Not a number when the rectangle has been flattened to a line.
    Vector2 localOf(Vector2 pixel) const;
    // The upright rectangle of pixels around it.
    Rect screenRect() const;
};

// { type = "UiRect", anchorMin = {0.5, 0.5}, anchorMax = {0.5, 0.5}, pivot = {0.5, 0.5}, size = {100, 100},
//   clips = false }
class UiRect final : public Copied<UiRect> {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    // What lies below it is neither drawn nor pressed outside this rectangle.
    bool clips = false;
    // Drawn a little smaller, with all below it, as a button is under the finger.
    bool pushedIn = false;

    // Raises GameError for an object that has no rectangle.
    static UiRect& of(const GameObject& object) { return *object.get<UiRect>(); }

    Vector2 anchoredPosition() const { return object().localPosition().xy(); }
    void setAnchoredPosition(Vector2 position) { object().setLocalPosition({position.x, position.y, 0}); }
    // Puts the bottom left and top right corners this far from their anchors.
    void setOffsets(Vector2 offsetMin, Vector2 offsetMax);

    // All that follows is worked out when asked for, so it is never stale, and holds for inactive objects too.
    Placement placement() const;
    Placement placementIn(const Placement& parent) const;
    Vector2 size() const { return placement().rect.size(); }
    Rect screenRect() const { return placement().screenRect(); }
    // The pivot's pixel.
    Vector2 screenPosition() const { return placement().pixelOf({}); }
    void setScreenPosition(Vector2 pixel);
    // Absent when there is no canvas at or above the object.
    Handle<Canvas> canvas() const;

private:
    Placement parentPlacement() const;
};

}  // namespace vellaro
