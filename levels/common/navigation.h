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

// A way that opens behind something, a door or a bridge: it leads on once `opener` has been set going, or, with
// `whenStill`, once that run has come to its end. Without an opener it is always open.
struct GatedZoom {
    Zoom zoom;
    SceneElement opener = {};
    bool whenStill = false;

    bool open() const;
};

// The same for ways that open behind something.
void followZooms(std::span<const GatedZoom> zooms);

// A push that removes a loop can leave the stack empty until it is taken; the player is nowhere then.
inline bool isAt(ElementRef viewpoint) {
    return !CameraControls::cameraStack.empty() && CameraControls::getCurrentCamera() == viewpoint;
}

// The way back, shut while something carries the player, such as a lift between its stops. It lifts only the limit
// that it set itself: the portal's, set as the level ends, outlasts it.
struct BackLock {
    bool held = false;

    // For the Update event: shut while `carried`, and open again once the player is let go.
    void keep(bool carried);
};

}  // namespace vellaro
