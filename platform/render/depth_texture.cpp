/*
 * Keeps one depth image that grows to fit the views drawn, and leaves it bound for reading and its
 * framebuffer bound for drawing.
 */
#include "platform/render/depth_texture.h"

#include <algorithm>

namespace vellaro {

void DepthTexture::beginDrawing(Rect pixels) {
    Gl::bind(Gl::Unit::Depths, image_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const int right = roundToInt(pixels.max().x), top = roundToInt(pixels.max().y);
    // Grows only: after 800 by 600, a view of 600 by 900 makes it 800 by 900.
    if (right > width_ || top > height_) {
        width_ = std::max(width_, right);
        height_ = std::max(height_, top);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width_, height_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        // Depths cannot be filtered.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, image_, 0);
    }
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace vellaro
