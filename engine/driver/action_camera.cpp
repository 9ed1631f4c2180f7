/*
 * Runs an action camera as a timed shot: a delay, a transition in, a stay, and a transition back.
 * showActionCamera only posts the shot; updateActionCamera takes it up once the stack has an
 * entry, and from then on derives everything from the time since the posting. actionCamera holds
 * the entry the player is at and actionCameraTarget the shot itself.
 */
#include <algorithm>
#include <utility>

#include "engine/driver/camera_steps.h"
#include "engine/level_flow.h"
#include "frontend/action_camera_frame.h"
#include "frontend/in_game_widgets.h"

namespace vellaro::CameraControls {
namespace {

constexpr float shortestTransition = 0.05f;
// A target no farther away than this is panned to; any other is cut to.
constexpr float panDistance = 1;

// Both from 0 to 1 and back. The letterbox grows during the delay too.
struct Progress {
    float blend, letterbox;
};

// With a delay of 1, a transition of 0.5 and a duration of 2, the blend is 0.5 at 1.25 seconds, 1
// from 1.5 to 3.5, and 0.5 again at 3.75. Before the delay is over the blend is negative, so the
// caller must not use it until then.
Progress progressOf(const EscapeCamera& shot, float elapsed) {
    const float arrival = shot.delay + shot.transition;
    if (elapsed < arrival) return {(elapsed - shot.delay) / shot.transition, elapsed / arrival};
    const float remaining = 1 - std::max(0.0f, elapsed - (arrival + shot.duration)) / shot.transition;
    return {remaining, remaining};
}

void aimCamera(float blend) {
    GameObject& camera = mainCamera->object();
    const ViewpointPose start = viewpointPose(actionCamera->reference);
    const ViewpointPose target = viewpointPose(actionCameraTarget->reference);
    if (distance(start.position, target.position) > panDistance) {
        camera.setPosition(target.position);
        camera.setRotation(target.rotation);
    } else {
        // Starts from the direction the player had turned to, not from the viewpoint's own, so
        // that the pan begins without a jump.
        camera.setRotation(lerp(turnedByLook(*actionCamera, start.rotation), target.rotation, blend));
    }
}

void showLetterbox(float amount) {
    GameObject& frame = *InGameUI::actionCameraFrame;
    frame.setActive(true);
    frame.get<ActionCameraFrame>()->extent = amount;
    frame.get<CanvasGroup>()->alpha = amount;
}

}  // namespace

void showActionCamera(ElementRef cameraElement, float duration, float delay, float transition) {
    if (!cameraElement) raiseAbsent();
    actionCameraSignal = std::make_shared<EscapeCamera>();
    actionCameraSignal->reference = cameraElement;
    actionCameraSignal->timestamp = LevelTime::time;
    actionCameraSignal->duration = duration;
    actionCameraSignal->delay = delay;
    // progressOf divides by the transition, so it must not be zero.
    actionCameraSignal->transition = std::max(shortestTransition, transition);
}

void updateActionCamera() {
    // With the stack empty a push is waiting, and the shot begins from there a frame later.
    if (actionCameraSignal && !cameraStack.empty()) {
        actionCamera = cameraStack.back();
        actionCameraTarget = std::exchange(actionCameraSignal, nullptr);
    }
    if (!actionCamera) return;

    const EscapeCamera& shot = *actionCameraTarget;
    const float elapsed = LevelTime::time - shot.timestamp;
    // The transition counts twice, for the way in and the way back.
    if (elapsed >= shot.delay + shot.duration + 2 * shot.transition) {
        actionCamera = nullptr;
        InGameUI::actionCameraFrame->setActive(false);
        return;
    }
    const Progress progress = progressOf(shot, elapsed);
    if (elapsed >= shot.delay) aimCamera(progress.blend);
    showLetterbox(progress.letterbox);
}

}  // namespace vellaro::CameraControls
