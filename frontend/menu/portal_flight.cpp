/*
 * Moves both title cameras along their own forward directions, from places that start records
 * before any glide. Each glide call advances one shared offset by a frame.
 */
#include "frontend/menu/portal_flight.h"

#include "platform/core/clock.h"

namespace vellaro {
namespace {

constexpr float inwardDistance = 20, inwardTime = 1;
constexpr float outwardDistance = 10, outwardTime = 0.5f;

}  // namespace

void PortalFlight::start() {
    for (int i = 0; i < cameras.size(); ++i) portalOriginals[i] = cameras[i]->position();
}

void PortalFlight::showTitle(bool shown) const {
    cameras[0]->setActive(false);
    cameras[1]->setActive(shown);
}

void PortalFlight::glideIn() {
    // smoothDamp keeps its speed in the velocity member between frames.
    cameraOffset = smoothDamp(cameraOffset, 1, cameraVelocityIn, inwardTime, Time::deltaTime);
    place(cameraOffset * inwardDistance);
}

void PortalFlight::glideOut() {
    cameraOffset = smoothDamp(cameraOffset, 0, cameraVelocityOut, outwardTime, Time::deltaTime);
    place(cameraOffset * outwardDistance);
}

void PortalFlight::beginReturn() {
    // Offset 1 means 20 units on the way in but 10 on the way out, so the return begins 10 units
    // from rest.
    cameraOffset = 1;
    cameraVelocityIn = cameraVelocityOut = 0;
}

void PortalFlight::place(float distance) const {
    for (int i = 0; i < cameras.size(); ++i) {
        cameras[i]->setPosition(portalOriginals[i] + cameras[i]->forward() * distance);
    }
}

}  // namespace vellaro
