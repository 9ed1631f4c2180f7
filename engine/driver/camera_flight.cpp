/*
 * Moves the main camera along the path of the current stack entry. In each frame advanceCamera
 * takes queued pushes and pops, advances the flight's clock and gives the pose for that moment;
 * placeCamera then adds the effects of a restore or a shake and sets the camera. A push or pop
 * swaps escapeCamera and starts a new flight from wherever the camera is. cameraInTransition holds
 * back the next push or pop until the flight is nearly over or the view is centred again. After a
 * restore, arriveAtRestoredCamera sets up a flight that is already finished.
 */
#include <algorithm>

#include "engine/driver/camera_steps.h"
#include "engine/driver/flow_steps.h"
#include "engine/driver/rig.h"
#include "platform/core/clock.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace vellaro::CameraControls {
namespace {

// Seconds for a short path: usually, and into and out of a level.
constexpr float usualFlightTime = 0.4f, statelyFlightTime = 0.9f;
// The spring never quite arrives, so the flight is also nudged along by this much a second.
constexpr float flightCreep = 0.001f;
// From this share of its time on a flight no longer holds up the next.
constexpr float flightAsGoodAsOver = 0.88f;
constexpr float flyInDistance = 30;
// The opening spin's timer counts down from the first; the camera holds still until the second.
constexpr float spinTime = 1.5f, spinTurnTime = 0.9f;
constexpr float rotationHintDelay = 0.5f;
// Degrees a second.
constexpr float recentreSpeed = 150, craneRecentreSpeed = 300;
constexpr float lookCentred = 0.01f;
constexpr float showOffTime = 0.75f, showOffDistance = 2;
constexpr float shakeRadius = 0.5f;

// Playing lasts from the opening push until the next push is taken or the flight is reset.
enum class FirstCameraPushState { NotPlayed, Playing, Played };

struct Flight {
    // Where the camera was when it began, and where the present leg did.
    ViewpointPose origin, legStart;
    // Settled at the start: were it to change later, the camera would jump back along its path.
    float shortestTime = usualFlightTime;
    // The leg for which legStart was last set. Leg 0 starts at the origin.
    int currentVia = 0;
    // Seconds, eased by a spring, and that spring's speed.
    float currentTime = 0, currentVelocity = 0;
};

struct Leg {
    int index;
    float fraction;
};

Flight flight;
FirstCameraPushState firstCameraPush = FirstCameraPushState::NotPlayed;
float cameraTransitionStartTimer = -1;
// The level time of the restore; -1 for none.
float loadShowOffTime = -1;

void putCameraAt(ViewpointPose pose) {
    mainCamera->object().setPosition(pose.position);
    mainCamera->object().setRotation(pose.rotation);
}

// Expects the camera to stand where the flight is to begin, since its present pose becomes the
// origin. It also reads firstCameraPush, which takePush therefore sets beforehand.
void beginFlight(CameraEntry destination, ElementRef from) {
    escapeCamera = std::move(destination);
    escapeCamera->timestamp = LevelTime::time;
    rotationHintTimestamp = noRotationHint;
    const ViewpointPose here{mainCamera->object().position(), mainCamera->object().rotation()};
    const bool stately = firstCameraPush == FirstCameraPushState::Playing || levelFinished();
    flight = {here, here, stately ? statelyFlightTime : usualFlightTime};
    setMovementSound(from, escapeCamera->reference);
}

void stageOpening(ElementRef viewpoint) {
    ViewpointPose pose = viewpointPose(viewpoint);
    if (firstCameraMode == FirstCameraMode::FlyIn) {
        // The camera looks ahead while it flies in, so it starts straight behind the viewpoint.
        pose.position += pose.rotation * Vector3::back * flyInDistance;
    } else {
        pose.rotation = pose.rotation * Quaternion::euler(0, 180, 0);
        cameraTransitionStartTimer = spinTime;
    }
    putCameraAt(pose);
}

void takePush() {
    const CameraEntry entry = cameraSignalPush.front();
    cameraSignalPush.removeAt(0);
    const bool opening = cameraStack.empty() && firstCameraPush == FirstCameraPushState::NotPlayed;
    if (opening) stageOpening(entry->reference);
    firstCameraPush = opening ? FirstCameraPushState::Playing : FirstCameraPushState::Played;
    // The opening doesn't block, so a second push queued behind it is taken in the same frame.
    cameraInTransition = !opening;
    cameraStack.push_back(entry);
    // The viewpoint being left is read here, before beginFlight replaces escapeCamera. It is null
    // at the opening.
    beginFlight(entry, escapeCamera->reference);
    Log::info("Moving to: {}", entry->reference->name);
}

// The way back retraces the way in.
void flyBack() {
    const CameraEntry popped = cameraStack.back();
    cameraStack.pop_back();
    const CameraEntry below = cameraStack.back();
    below->distance = popped->distanceOriginal;
    // viaBack ends with the viewpoint being left, which the reversed copy skips. A way in of {A,
    // B, popped} gives {B, A} here, and the viewpoint below is added as the end.
    below->via.assign(popped->viaBack.rbegin() + 1, popped->viaBack.rend());
    below->via.push_back(below->reference);
    beginFlight(below, popped->reference);
}

void takePop() {
    // The first Back only turns a turned view to its rest position; leaving the viewpoint takes
    // another. The lowest entry is kept even if the lock index is below 1.
    if (canBeRecentered()) {
        escapeCamera->recenter = true;
    } else if (std::max(1, cameraStackLockIndex) < cameraStack.size()) {
        flyBack();
    }
    --cameraSignalPop;
    // Set even when the stack is at its limit and nothing moves. With the flight over,
    // advanceCamera clears it again in the same frame.
    cameraInTransition = true;
}

// Gives the share of the flight that is done.
float advanceFlightTime() {
    // With a threshold of 60, a usual flight over a distance of 150 gets 0.4 * 2.5 = 1 second, and
    // one over 30 gets 0.4.
    const float duration = flight.shortestTime * std::max(1.0f, escapeCamera->distance / cameraDistanceThreshold);
    float& time = flight.currentTime;
    time = smoothDamp(time, duration, flight.currentVelocity, duration, Time::deltaTime);
    time = moveTowards(time, duration, flightCreep * LevelTime::deltaTime);
    if (firstCameraSpinning()) {
        cameraTransitionStartTimer -= Time::deltaTime;
        // For the first 0.6 seconds of the spin the flight is held at its start.
        if (cameraTransitionStartTimer > spinTurnTime) time = 0;
    }
    return time / duration;
}

void offerRotationHint() {
    // beginFlight resets the hint's time, so the hint is offered once for each stay, half a second
    // after the flight began.
    const bool due = rotationHintTimestamp < 0 && LevelTime::time - escapeCamera->timestamp >= rotationHintDelay;
    if (due && allowsLookAround(*escapeCamera->reference) && !firstCameraSpinning())
        rotationHintTimestamp = LevelTime::time;
}

// Measured anew in every frame, because viewpoints may move.
Leg legAt(float progress, const Elements& path) {
    static Array<float, longestCameraPath> viaPercentBuffer;
    float total = 0;
    ViewpointPose from = flight.origin;
    for (int k = 0; k < path.size(); ++k) {
        const ViewpointPose to = viewpointPose(path[k]);
        viaPercentBuffer[k] = calculateCameraKeyframeDistance(from.position, from.rotation, to.position, to.rotation);
        total += viaPercentBuffer[k];
        from = to;
    }
    float behind = 0;
    for (int k = 0;; ++k) {
        const float share = viaPercentBuffer[k] / total;
        if (progress <= behind + share || k == path.size() - 1) return {k, (progress - behind) / share};
        behind += share;
    }
}

// These two give whether the view is back at rest.
bool recentreLook(EscapeCamera& entry) {
    const float step = recentreSpeed * Time::deltaTime;
    // The committed angles follow along, so that the look doesn't spring back to them.
    entry.axisX = entry.commitedAxisX = moveTowards(entry.axisX, 0, step);
    entry.axisY = entry.commitedAxisY = moveTowards(entry.axisY, 0, step);
    return std::abs(entry.axisX) < lookCentred && std::abs(entry.axisY) < lookCentred;
}

bool recentreCrane(ElementRef crane) {
    Vector3 angles = crane->gameObject->eulerAngles();
    // Takes the shorter way round: from 350 degrees up to 360, from 10 down to 0.
    angles.y = moveTowards(angles.y, angles.y < 180 ? 0 : 360, craneRecentreSpeed * Time::deltaTime);
    crane->gameObject->setEulerAngles(angles);
    return craneAtRest(crane);
}

void recentre(EscapeCamera& entry) {
    const Element& viewpoint = *entry.reference;
    const bool onCrane = viewpoint.cameraType == CameraType::LookCraneHorizontal && viewpoint.cameraCrane;
    const bool atRest = onCrane ? recentreCrane(viewpoint.cameraCrane) : recentreLook(entry);
    // Runs again in each frame until the view is at rest, and keeps the next push or pop waiting
    // until then.
    cameraInTransition = entry.recenter = !atRest;
}

ViewpointPose poseAt(float progress) {
    const Elements& path = escapeCamera->via;
    const Leg leg = legAt(progress, path);
    const bool lastLeg = leg.index == path.size() - 1;
    // Comes before the goal is worked out, so that this frame already shows the turned view or
    // crane.
    if (lastLeg && escapeCamera->recenter) recentre(*escapeCamera);
    if (leg.index >= 1 && leg.index != flight.currentVia) {
        flight.currentVia = leg.index;
        // A new leg starts from the viewpoint that ended the one before, not from the camera's
        // last pose, which may have fallen a little short of it.
        flight.legStart = viewpointPose(path[leg.index - 1]);
    }
    ViewpointPose goal = viewpointPose(path[leg.index]);
    // The player's look applies to the destination only; viewpoints on the way are passed in their
    // own direction.
    if (lastLeg) goal.rotation = turnedByLook(*escapeCamera, goal.rotation);
    return {lerp(flight.legStart.position, goal.position, leg.fraction),
            lerp(flight.legStart.rotation, goal.rotation, leg.fraction)};
}

// Narrow screens see more from top to bottom, so as to lose less at the sides.
float fieldOfViewFor(float aspect) {
    // Widths as a share of the height. Halfway between phone and tablet, at 0.65625, the angle is
    // 79 degrees.
    constexpr float narrow = 0.5f, phone = 0.5625f, tablet = 0.75f;
    if (aspect <= phone) return lerp(90.0f, 82.0f, inverseLerp(narrow, phone, aspect));
    return lerp(82.0f, 76.0f, inverseLerp(phone, tablet, aspect));
}

}  // namespace

// Leaves the stack, the queues and escapeCamera as they are.
void resetCameraFlight() {
    flight = {};
    firstCameraPush = FirstCameraPushState::NotPlayed;
    cameraTransitionStartTimer = loadShowOffTime = -1;
    clearMovementSound();
}

std::optional<ViewpointPose> advanceCamera() {
    while (!cameraSignalPush.empty() && !cameraInTransition) takePush();
    // Before the first push there is no viewpoint and so no pose to give.
    if (!escapeCamera->reference) return std::nullopt;
    if (cameraSignalPop >= 1 && !cameraInTransition) takePop();

    const float progress = advanceFlightTime();
    // Must come before poseAt, where an unfinished recentring sets the flag again.
    if (progress > flightAsGoodAsOver) cameraInTransition = false;
    offerRotationHint();
    return poseAt(progress);
}

void placeCamera(ViewpointPose pose) {
    const float sinceRestore = LevelTime::time - loadShowOffTime;
    // Right after a restore the camera stands 2 units back and glides in, fast at first: a quarter
    // of the time in, at 0.1875 seconds, 1 unit is left. The test for a negative time also keeps
    // the root valid.
    if (loadShowOffTime >= 0 && sinceRestore >= 0 && sinceRestore < showOffTime)
        pose.position +=
            pose.rotation * Vector3::back * (showOffDistance * (1 - std::sqrt(sinceRestore / showOffTime)));

    if (shakeTimestamp >= 0 && LevelTime::time <= shakeTimestamp) {
        // Added to this frame's pose only, so the offsets don't add up.
        pose.position += Random::cosmetic.insideUnitSphere() * shakeRadius;
    } else {
        updateMovementSound();
    }
    putCameraAt(pose);
}

// Needs escapeCamera to be restored already, with a path that isn't empty.
void arriveAtRestoredCamera() {
    constexpr float longOver = 1000;
    resetCameraFlight();
    // After the reset, which would undo it, as it would loadShowOffTime below. The next push is
    // then an ordinary flight and not the level's opening.
    firstCameraPush = FirstCameraPushState::Played;
    cameraSignalPop = 0;
    cameraSignalPush.clear();
    loadShowOffTime = LevelTime::time;

    const ViewpointPose pose{escapeCamera->via.back()->gameObject->position(),
                             viewpointPose(escapeCamera->reference).rotation};
    putCameraAt(pose);
    // The time is far past any usual duration, so the flight counts as over and poseAt goes
    // straight to the last leg.
    flight = {.origin = pose, .legStart = pose, .currentTime = longOver};
}

bool firstCameraSpinning() { return cameraTransitionStartTimer >= 0; }

float distanceToPathEnd() {
    return distance(mainCamera->object().position(), escapeCamera->via.back()->gameObject->position());
}

void updateFieldOfView() { mainCamera->fieldOfView = itemCamera->fieldOfView = fieldOfViewFor(Screen::aspect()); }

}  // namespace vellaro::CameraControls
