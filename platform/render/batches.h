// Keeps all the threads of a software driver busy.
//
// Such a driver sets triangles up on the caller's thread, and its other threads paint nothing until they are told to.
// Told now and then, they work meanwhile. A real device is left alone: it may have to store and reload its picture.
#pragma once

#include <array>

#include "platform/render/gl.h"

namespace vellaro {

class Batches {
public:
    Batches() = default;
    Batches(const Batches&) = delete;
    ~Batches();

    // From the mesh that is bound.
    void draw(uint32_t firstIndex, uint32_t indexCount);

private:
    const bool wanted_ = Gl::isSoftware();
    uint32_t waitingTriangles_ = 0;
    // Oldest first. There are few, because the driver keeps megabytes for each that was ever under way at once.
    std::array<GLsync, 2> underWay_{};
};

}  // namespace vellaro
