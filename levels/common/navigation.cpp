#include "levels/common/navigation.h"

#include <utility>

namespace vellaro {

void Zoom::fly() const {
    CameraControls::pushCamera(
        camera, {Elements(via.begin(), via.end()), speed, inheritAxisAngle, removeLoops, axisAngleOverride});
}

void followZooms(std::span<const Zoom> zooms) {
    for (const Zoom& zoom : zooms) {
        if (zoom.target->focused) zoom.fly();
    }
}

void BackLock::keep(bool carried) {
    if (carried) {
        CameraControls::limitCameraStackFromHere();
        held = true;
    } else if (std::exchange(held, false)) {
        CameraControls::unlockCameraStackLimit();
    }
}

}  // namespace vellaro
