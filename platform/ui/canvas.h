// The root of an interface: it covers the screen, scales canvas units to pixels, and draws what lies below it in the
// order of the tree, so that later objects cover earlier ones.
#pragma once

#include "platform/scene/overlay.h"
#include "platform/ui/ui_rect.h"

namespace vellaro {

// { type = "Canvas", reference = {720, 1280}, match = 1, depth = 1 }, on an object that has a UiRect.
class Canvas final : public Overlay, public Listed<Canvas> {
public:
    using Listed<Canvas>::all;

    // The scaler: on a screen of this size a unit is a pixel. On others the canvas keeps the reference's width (match
    // 0), its height (match 1), or something between.
    Vector2 referenceSize{720, 1280};
    float matchWidthOrHeight = 1;

    // Pixels per unit.
    float scaleFactor() const;
    // The screen in units.
    Vector2 size() const;
    Placement placement() const;

    void paint(OverlayList& list) const override;
};

// Fades its object and all below it. Even at alpha 0 they catch the pointer, unless told not to.
// { type = "CanvasGroup", alpha = 1, catchesPointer = true }
class CanvasGroup final : public Copied<CanvasGroup> {
public:
    float alpha = 1;
    bool catchesPointer = true;
};

}  // namespace vellaro
