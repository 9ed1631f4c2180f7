// Tapping a place to go there.
#pragma once

#include <span>

#include "engine/camera_stack.h"
#include "levels/common/object_table.h"

namespace vellaro {

struct Zoom {
    SceneElement target;
    SceneElement camera;
    List<SceneElement> via = {};
    float speed = 1;
    bool removeLoops = false;
    bool inheritAxisAngle = false;
    float axisAngleOverride = notANumber;

    void fly() const;
};

// For the Up event: flies to the camera of each zoom whose target is focused.
void followZooms(std::span<const Zoom> zooms);

// A push that removes a loop can leave the stack empty until it is taken; the player is nowhere then.
inline bool isAt(ElementRef viewpoint) {
    return !CameraControls::cameraStack.empty() && CameraControls::getCurrentCamera() == viewpoint;
}

}  // namespace vellaro
