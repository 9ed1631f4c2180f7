// Draws the flat triangles of the interface.
#pragma once

#include "platform/render/gpu_copies.h"
#include "platform/render/shaders.h"
#include "platform/scene/overlay.h"

namespace vellaro {

class OverlayPass {
public:
    OverlayPass();
    // The bound framebuffer is `magnification` times Screen's size.
    void draw(const OverlayList& list, float magnification, GpuCopies& copies, const Shaders& shaders);

private:
    Gl::VertexArray layout_;
    Gl::Buffer buffer_;
};

}  // namespace vellaro
