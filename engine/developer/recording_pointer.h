// A finger marker for the interface: it fades in, trails a point of the world, and fades out and ends when told to.
#pragma once

#include "platform/scene/camera.h"

namespace vellaro {

// { type = "RecordingPointer" }, on an object that has an Image.
class RecordingPointer final : public Behaviour {
public:
    // The engine times of the press and of the release; -1 until then.
    double startTime = -1, endTime = -1;
    // Where the finger is, and where the marker has got to.
    Vector3 worldPosition, worldPositionLast;
    Handle<Camera> mainCamera;

private:
    void onUpdate() override;
    void showAt(float strength);
};

}  // namespace vellaro
