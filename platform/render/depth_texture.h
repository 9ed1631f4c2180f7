// The depth of what is opaque, as an image that shaders can read while the real depth buffer is in use.
#pragma once

#include "platform/render/gl.h"

namespace vellaro {

class DepthTexture {
public:
    // Clears it and directs drawing into it. Its texels match the pixels of the view one to one.
    void beginDrawing(Rect pixels);

private:
    Gl::Image image_;
    Gl::Framebuffer framebuffer_;
    int width_ = 0, height_ = 0;
};

}  // namespace vellaro
