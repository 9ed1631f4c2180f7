// The dome of the sky. It is drawn after what is opaque, so that only the pixels left over are paid for.
#pragma once

#include "platform/render/gpu_copies.h"
#include "platform/render/shaders.h"

namespace vellaro {

class Sky {
public:
    Sky();
    void draw(GpuCopies& copies, const Shaders& shaders);

private:
    Mesh dome_;
    Gl::Image painting_;
    float paintedCover_ = -1;
};

}  // namespace vellaro
