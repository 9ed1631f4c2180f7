// The title's cameras, and their glide into the portal and out again.
#pragma once

#include "platform/scene/game_object.h"

namespace vellaro {

class PortalFlight {
public:
    // The title is seen through the second.
    Array<ObjectRef, 2> cameras;

    // Takes the cameras' present places as those from which they fly.
    void start();
    void showTitle(bool shown) const;
    bool cameraActive() const { return cameras[0]->activeInHierarchy() || cameras[1]->activeInHierarchy(); }

    // A frame of each glide.
    void glideIn();
    void glideOut();
    void beginReturn();

private:
    void place(float distance) const;

    Array<Vector3, 2> portalOriginals;
    // From 0 at rest to 1 at the portal.
    float cameraOffset = 0;
    float cameraVelocityIn = 0, cameraVelocityOut = 0;
};

}  // namespace vellaro
