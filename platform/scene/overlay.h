// Flat drawing on the screen: the one thing that the interface and the renderer need to know of each other.
#pragma once

#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace vellaro {

struct Texture;

// Triangles in screen pixels, blended in order, and visible from both sides.
struct OverlayList {
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Color32 color;
    };
    // The next `vertexCount` vertices, three to a triangle, cut off outside `clip`. No texture means plain white.
    struct Batch {
        const Texture* texture;
        Rect clip;
        int vertexCount;
    };

    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

class Overlay : public Component, public Listed<Overlay> {
public:
    // Cameras and overlays are drawn in rising order of depth.
    float depth = 1;

    // Appends to the list.
    virtual void paint(OverlayList& list) const = 0;
};

}  // namespace vellaro
