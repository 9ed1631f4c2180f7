// Turns a graphic's rectangles into the triangles of an overlay.
#pragma once

#include "platform/scene/overlay.h"
#include "platform/ui/widget_tree.h"

namespace vellaro {

class Painter {
public:
    Painter(OverlayList& list, const Surroundings& surroundings, float density)
        : list_(list), surroundings_(surroundings), density_(density) {}

    // The canvas's pixels per unit.
    float density() const { return density_; }
    // The nearest point that lies between pixels, where a letter stays sharp.
    Vector2 snapped(Vector2 point) const;
    // No texture means plain colour.
    void quad(Rect area, Color color, const Texture* texture = nullptr, Rect uv = {0, 0, 1, 1});

private:
    OverlayList& list_;
    const Surroundings& surroundings_;
    float density_;
};

}  // namespace vellaro
