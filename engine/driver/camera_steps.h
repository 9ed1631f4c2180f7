// The driver's side of the camera: it takes what scripts have asked for, and flies there.
#pragma once

#include <optional>

#include "engine/camera_stack.h"

namespace vellaro::CameraControls {

// Via points and the viewpoint together.
inline constexpr int longestCameraPath = 100;

inline constexpr float noRotationHint = -100;
// The level time from which the look-around hint fades.
inline float rotationHintTimestamp = noRotationHint;
// The level time at which the shaking ends; -1 for none.
inline float shakeTimestamp = -1;

// The stack (camera_stack.cpp)
void resetCameraStack();
// At the stack's lock, with no view to turn back either.
bool nowhereToGoBack();
bool allowsLookAround(const Element& viewpoint);
bool craneAtRest(ElementRef crane);
// The viewpoint's rotation with the entry's look angles on top.
Quaternion turnedByLook(const EscapeCamera& entry, Quaternion rotation);

// The flight (camera_flight.cpp)
void resetCameraFlight();
// Takes pushes and pops and advances the flight. Gives where the camera belongs; nothing before the first viewpoint.
std::optional<ViewpointPose> advanceCamera();
// Puts it there, give or take a shake or the glide after a restore.
void placeCamera(ViewpointPose pose);
// After a restore: the flight is over and nothing is pending.
void arriveAtRestoredCamera();
// The turn with which some levels open.
bool firstCameraSpinning();
float distanceToPathEnd();
void updateFieldOfView();

// Action cameras (action_camera.cpp)
inline CameraEntry actionCameraTarget;

void updateActionCamera();

// Walking sounds (walking_sounds.cpp)
void setMovementSound(ElementRef camera1, ElementRef camera2);
void clearMovementSound();
void updateMovementSound();

}  // namespace vellaro::CameraControls
