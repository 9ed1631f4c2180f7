// A picture in memory. Drawing keeps its own copy on the graphics device, and renews it when `revision` changes.
#pragma once

#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace vellaro {

struct Texture : Tracked {
    int width = 0;
    int height = 0;
    // Row by row from the bottom; alpha is not multiplied in. Empty for a texture that a camera draws into.
    std::vector<Color32> pixels;
    int revision = 0;
};

}  // namespace vellaro
