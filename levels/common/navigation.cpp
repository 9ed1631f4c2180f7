/*
 * Pushes the camera of a focused zoom, provided its opener allows it where it has one, and shuts
 * the way back during a ride.
 */
#include "levels/common/navigation.h"

#include <utility>

#include "levels/common/mechanisms.h"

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

bool GatedZoom::open() const {
    if (!opener) return true;
    return whenStill ? runEnded(opener) : LevelBase::wasStamped(opener);
}

void followZooms(std::span<const GatedZoom> zooms) {
    for (const GatedZoom& gated : zooms) {
        if (gated.zoom.target->focused && gated.open()) gated.zoom.fly();
    }
}

// While carried, the limit is set anew in every call. The exchange clears `held` as it reads it,
// so the unlock happens once after the ride, and not at all where this lock set nothing.
void BackLock::keep(bool carried) {
    if (carried) {
        CameraControls::limitCameraStackFromHere();
        held = true;
    } else if (std::exchange(held, false)) {
        CameraControls::unlockCameraStackLimit();
    }
}

}  // namespace vellaro
