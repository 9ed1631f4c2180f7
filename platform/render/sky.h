// The dome of the sky. It is drawn after what is opaque, so that only the pixels left over are paid for.
#pragma once

#include "platform/render/gpu_copies.h"
#include "platform/render/shaders.h"
#include "platform/render/view.h"

namespace vellaro {

class Sky {
public:
    Sky();
    // Returns how many triangles were sent. With `leaveOutUnseen`, only the patches of the dome that may show in the
    // view are: a view takes in a sixth of it at most, and a driver that draws on the processor pays for every corner
    // that it is sent.
    int draw(const View& view, GpuCopies& copies, const Shaders& shaders, bool leaveOutUnseen);
    // How far up the lowest of the dome's directions points, from -1 to 1: no pixel whose view looks lower shows it.
    float lowest() const { return lowest_; }

private:
    Mesh dome_;
    // The dome's triangles a patch after another.
    Gl::Buffer patches_;
    Gl::Image painting_;
    float paintedCover_ = -1;
    float lowest_ = 1;
};

}  // namespace vellaro
