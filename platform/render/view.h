// Where a camera stands and what it can see, for one drawing.
#pragma once

#include <array>

#include "platform/render/gl.h"
#include "platform/scene/camera.h"

namespace vellaro {

struct View {
    View(const Camera& source, Rect area);

    // May say yes for a box that is just outside.
    bool sees(const Bounds& world) const;
    bool shows(const Component& component) const;

    const Camera& camera;
    Rect pixels;
    // Without scale.
    Matrix pose;
    std::array<Gl::Vector4, 4> toClip;

private:
    // Each faces inward.
    std::array<Gl::Vector4, 6> planes_;
};

}  // namespace vellaro
