// The dome of the sky. It is drawn after what is opaque, so that only the pixels left over are paid for.
#pragma once

#include "platform/render/gpu_copies.h"
#include "platform/render/shaders.h"

namespace vellaro {

class Sky {
public:
    Sky();
    void draw(GpuCopies& copies, const Shaders& shaders);
    // How far up the lowest of the dome's directions points, from -1 to 1: no pixel whose view looks lower shows it.
    float lowest() const { return lowest_; }

private:
    Mesh dome_;
    Gl::Image painting_;
    float paintedCover_ = -1;
    float lowest_ = 1;
};

}  // namespace vellaro
