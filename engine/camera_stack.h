// The player moves between fixed viewpoints. Scripts push them; Back pops, and so retraces the way in.
#pragma once

#include <memory>

#include "engine/element.h"

namespace vellaro {

// How to get to a viewpoint: `pushCamera(camDoor, {.via = {camBridge}, .speed = 2})`.
struct CameraMove {
    Elements via;
    float speed = 1;
    // Between two all-round viewpoints, keep looking the same way.
    bool inheritAxisAngle = false;
    // When the viewpoint is on the stack already, go back to there first.
    bool removeLoops = false;
    // The yaw to arrive with.
    float axisAngleOverride = notANumber;
};

// One entry of the stack, or the record of an action camera.
struct EscapeCamera {
    // Where the player is looking, in degrees from the viewpoint's own direction.
    float axisX = 0, axisY = 0;
    float commitedAxisX = 0, commitedAxisY = 0;
    // The level time at which it became current.
    float timestamp = 0;
    float duration = 0, delay = 0, transition = 0;
    // The length of the present flight, and of the one that first led here.
    float distance = 0, distanceOriginal = 0;
    bool recenter = false;
    // The viewpoint.
    ElementRef reference;
    // The path of the present flight, and of the one that first led here; both end with the viewpoint.
    Elements via, viaBack;
};

// What is heard on the way between two viewpoints, in either direction. No first viewpoint means the level's opening.
struct CameraPairSound {
    ElementRef camera1, camera2;
    Sound sound;
    float stoppedTime = 0, startedTime = 0;
};

enum class FirstCameraMode { FlyIn, Spin180 };

// A camera at a viewpoint looks along the element's -x axis.
struct ViewpointPose {
    Vector3 position;
    Quaternion rotation;
};
ViewpointPose viewpointPose(ElementRef viewpoint);

namespace CameraControls {

// Shared, because the current entry is also on the stack - until a restore or a script takes it off.
using CameraEntry = std::shared_ptr<EscapeCamera>;

// Bottom first.
inline List<CameraEntry> cameraStack;
// Never null; it has no viewpoint before the first push is taken.
inline CameraEntry escapeCamera = std::make_shared<EscapeCamera>();
// Pushes and pops that the next frames will take.
inline List<CameraEntry> cameraSignalPush;
inline int cameraSignalPop = 0;
inline bool cameraInTransition = false;
// Back never takes the stack below this many entries.
inline int cameraStackLockIndex = 1;
// A path up to this long is flown in the shortest time; longer ones take longer.
inline float cameraDistanceThreshold = 60;
inline FirstCameraMode firstCameraMode = FirstCameraMode::FlyIn;

// Dropped, not delayed, unless readyToPushCam.
void pushCamera(ElementRef cameraElement, const CameraMove& move = {});
// A push that takes the place of the top entry.
void replaceCamera(ElementRef cameraElement, const CameraMove& move = {});
void popCamera();
bool readyToPushCam(ElementRef cameraElement);
// The viewpoint on top of the stack. Raises GameError before the first push is taken.
ElementRef getCurrentCamera();
bool canBeRecentered();

// Keeps Back from going below the present entry (with those queued), or `offset` entries under it.
void limitCameraStackFromHere(int offset = 0);
void unlockCameraStackLimit();

void shakeCamera(float duration);
void stopShake();

// Shows another viewpoint for a while, without leaving the present one. Input is off meanwhile.
void showActionCamera(ElementRef cameraElement, float duration, float delay, float transition);
// Set while one runs, and from its posting until it begins.
inline CameraEntry actionCamera, actionCameraSignal;

// Ten degrees of turn weigh as much as one unit of travel.
float calculateCameraKeyframeDistance(Vector3 positionA, Quaternion rotationA, Vector3 positionB, Quaternion rotationB);

}  // namespace CameraControls
}  // namespace vellaro
