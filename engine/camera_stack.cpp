/*
 * Keeps the stack of viewpoints and takes requests to change it. A push does not put its entry on
 * the stack: it prepares one with path, distance and starting yaw, and queues it in
 * cameraSignalPush, while a pop only raises a counter. A new push is refused as long as either is
 * outstanding, so at most one entry made here waits at a time. The current entry, escapeCamera, is
 * the origin from which a new one is measured, and the lock index sets how far back the player may
 * go.
 */
#include "engine/camera_stack.h"

#include <algorithm>

#include "engine/driver/camera_steps.h"
#include "engine/level_flow.h"

namespace vellaro {

// The quarter turn is multiplied on the right, so it is about the viewpoint's own vertical axis
// and not the world's.
ViewpointPose viewpointPose(ElementRef viewpoint) {
    static const Quaternion quarterTurnLeft = Quaternion::euler(0, -90, 0);
    const GameObject& object = *viewpoint->gameObject;
    return {object.position(), object.rotation() * quarterTurnLeft};
}

namespace CameraControls {
namespace {

constexpr float defaultDistanceThreshold = 60;
constexpr float shortestLeg = 0.1f;
// Turning counts as travel: ten degrees weigh as much as one unit of distance.
constexpr float unitsPerDegree = 0.1f;
// A view that is turned by no more than this, in degrees, counts as at rest.
constexpr float lookAtRest = 9;

// Empty points are dropped and the viewpoint itself comes last, so the path is never empty. The
// limit counts the viewpoint too.
Elements pathTo(ElementRef viewpoint, const Elements& via) {
    if (!viewpoint) raiseAbsent();
    Elements path = via;
    std::erase(path, ElementRef{});
    path.push_back(viewpoint);
    if (path.size() > longestCameraPath) throw GameError("The way to " + viewpoint->name + " has too many points");
    return path;
}

// Adds up the legs from the start through each point. A single leg of 3 units with a turn of 90
// degrees counts as 3 + 9 = 12.
float pathLength(ElementRef start, const Elements& path) {
    float length = 0;
    ViewpointPose from = viewpointPose(start);
    for (const ElementRef& point : path) {
        const ViewpointPose to = viewpointPose(point);
        length += calculateCameraKeyframeDistance(from.position, from.rotation, to.position, to.rotation);
        from = to;
    }
    return length;
}

// Inheriting wins over an override, but only between two all-round viewpoints. NaN stands for no
// override and gives 0.
float yawOnArrival(ElementRef viewpoint, const CameraMove& move) {
    const auto allRound = [](ElementRef one) { return one && one->cameraType == CameraType::LookX360; };
    if (move.inheritAxisAngle && allRound(viewpoint) && allRound(escapeCamera->reference)) return escapeCamera->axisX;
    return std::isnan(move.axisAngleOverride) ? 0 : move.axisAngleOverride;
}

CameraEntry entryFor(ElementRef viewpoint, const CameraMove& move) {
    auto entry = std::make_shared<EscapeCamera>();
    entry->reference = viewpoint;
    entry->via = entry->viaBack = pathTo(viewpoint, move.via);
    entry->axisX = entry->commitedAxisX = yawOnArrival(viewpoint, move);
    // The very first camera has no origin to measure from and keeps the default distance.
    // Otherwise a length of 12 at speed 2 gives 6, so the speed must not be 0.
    if (escapeCamera->reference)
        entry->distance = entry->distanceOriginal = pathLength(escapeCamera->reference, entry->via) / move.speed;
    return entry;
}

}  // namespace

void resetCameraStack() {
    cameraStack.clear();
    cameraSignalPush.clear();
    // The fresh entry has no reference, which marks that no viewpoint has been reached yet.
    escapeCamera = std::make_shared<EscapeCamera>();
    actionCamera = actionCameraSignal = actionCameraTarget = nullptr;
    cameraSignalPop = 0;
    cameraInTransition = false;
    cameraDistanceThreshold = defaultDistanceThreshold;
    firstCameraMode = FirstCameraMode::FlyIn;
    rotationHintTimestamp = noRotationHint;
    unlockCameraStackLimit();
    stopShake();
}

// A push to the viewpoint that is already current is refused as well.
bool readyToPushCam(ElementRef cameraElement) {
    return cameraElement != escapeCamera->reference && cameraSignalPush.empty() && cameraSignalPop == 0;
}

void pushCamera(ElementRef cameraElement, const CameraMove& move) {
    if (!readyToPushCam(cameraElement)) return;
    cameraSignalPush.push_back(entryFor(cameraElement, move));
    if (!move.removeLoops) return;
    // Going to a viewpoint already on the stack cuts it and everything above it. With A, B, C on
    // the stack, a push of B leaves A, and the queued B belongs on top. If it is not there,
    // nothing is erased.
    const auto earlier = std::ranges::find(cameraStack, cameraElement, &EscapeCamera::reference);
    cameraStack.erase(earlier, cameraStack.end());
}

void replaceCamera(ElementRef cameraElement, const CameraMove& move) {
    // Checked before the pop as well as in pushCamera; otherwise a refused push would still cost
    // the stack its top entry.
    if (!readyToPushCam(cameraElement)) return;
    if (!cameraStack.empty()) cameraStack.pop_back();
    pushCamera(cameraElement, move);
}

// Calls add up, and pushes are refused until the count is back at 0.
void popCamera() { ++cameraSignalPop; }

// The stack must not be empty.
ElementRef getCurrentCamera() { return cameraStack.back()->reference; }

bool canBeRecentered() {
    const ElementRef viewpoint = escapeCamera->reference;
    if (!viewpoint || escapeCamera->recenter) return false;
    switch (viewpoint->cameraType) {
        case CameraType::Fixed:
        case CameraType::LookX360: return false;
        case CameraType::LookCraneHorizontal: return viewpoint->cameraCrane && !craneAtRest(viewpoint->cameraCrane);
        // The two axes are added: 5 degrees on one and -5 on the other make 10, which is more than
        // at rest.
        default: return std::abs(escapeCamera->axisX) + std::abs(escapeCamera->axisY) > lookAtRest;
    }
}

bool craneAtRest(ElementRef crane) {
    constexpr float slack = 3;
    return std::abs(deltaAngle(crane->gameObject->eulerAngles().y, 0)) <= slack;
}

// With the unlocked index of 1, a stack of one entry is the end of the way, unless the view can
// still be recentered.
bool nowhereToGoBack() { return cameraStackLockIndex >= cameraStack.size() && !canBeRecentered(); }

bool allowsLookAround(const Element& viewpoint) {
    return viewpoint.cameraType != CameraType::Fixed || viewpoint.cameraCrane;
}

// The rightmost factor applies first: the base rotation, then the pitch, then the yaw about the
// vertical, which keeps the horizon level while looking around.
Quaternion turnedByLook(const EscapeCamera& entry, Quaternion rotation) {
    return Quaternion::euler(0, entry.axisX, 0) * Quaternion::euler(entry.axisY, 0, 0) * rotation;
}

// Queued pushes count as if they had arrived: three entries, one queued push and an offset of 1
// lock at 3. The offset must not exceed that sum, and pops not yet carried out are cancelled.
void limitCameraStackFromHere(int offset) {
    cameraStackLockIndex = cameraStack.size() + cameraSignalPush.size() - offset;
    cameraSignalPop = 0;
}

void unlockCameraStackLimit() { cameraStackLockIndex = 1; }

// Stores the moment the shaking ends, on the level clock: 2 seconds requested at time 10 give 12.
// A later call replaces the end, even with an earlier one.
void shakeCamera(float duration) { shakeTimestamp = LevelTime::time + duration; }

void stopShake() { shakeTimestamp = -1; }

float calculateCameraKeyframeDistance(Vector3 positionA, Quaternion rotationA, Vector3 positionB,
                                      Quaternion rotationB) {
    // The minimum keeps a leg between two identical poses from having no length.
    return std::max(shortestLeg, distance(positionA, positionB) + unitsPerDegree * angleBetween(rotationA, rotationB));
}

}  // namespace CameraControls
}  // namespace vellaro
