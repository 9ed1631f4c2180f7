// Draws the flat triangles of the interface.
#pragma once

#include <vector>

#include "platform/render/gpu_copies.h"
#include "platform/render/shaders.h"
#include "platform/scene/overlay.h"

namespace vellaro {

class OverlayPass {
public:
    OverlayPass();
    // The bound framebuffer is `magnification` times Screen's size.
    void draw(const OverlayList& list, float magnification, GpuCopies& copies, const Shaders& shaders);

    // Batches with the same texture and clip that may be drawn in one go. A batch joins an earlier run of its kind
    // only when nothing drawn between them comes near it, so every pixel is still blended in the same order.
    struct Run {
        const Texture* texture;
        Rect clip;
        // Around all the run's triangles.
        Rect bounds;
        int vertexCount;
    };
    // Fills `runs` and `order`, the list's vertices in the order of the runs.
    static void join(const OverlayList& list, std::vector<Run>& runs, std::vector<OverlayList::Vertex>& order);

private:
    Gl::VertexArray layout_;
    Gl::Buffer buffer_;
    std::vector<Run> runs_;
    std::vector<OverlayList::Vertex> order_;
};

}  // namespace vellaro
