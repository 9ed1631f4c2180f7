#include "levels/common/navigation.h"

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

}  // namespace vellaro
