// A straight beam between two points of the world, which always shows its broad side to the camera.
#pragma once

#include "platform/core/array.h"
#include "platform/scene/component.h"
#include "platform/scene/material.h"

namespace vellaro {

// { type = "LineRenderer", from = {...}, to = {...}, width = 0.2, material = ... }
class LineRenderer : public Copied<LineRenderer>, public Listed<LineRenderer> {
public:
    Array<Vector3, 2> positions;
    float startWidth = 0.2f;
    float endWidth = 0.2f;
    // Drawn in its "_Color": with the Glow shader as light with a hot core, with any other as a plain stroke.
    Material material;
};

}  // namespace vellaro
