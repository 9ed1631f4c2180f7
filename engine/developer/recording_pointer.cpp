/*
 * Fades the marker in from startTime and out from endTime, both set from outside, and destroys its
 * object when the fade is over.
 */
#include "engine/developer/recording_pointer.h"

#include "platform/core/clock.h"
#include "platform/scene/description.h"
#include "platform/ui/image.h"

namespace vellaro {
namespace {

constexpr float fullAlpha = 0.7f;
constexpr float fadeTime = 0.1f;
// Even the quickest tap is shown this long.
constexpr float shortestStay = 0.35f;
constexpr float trailSpeed = 20;

const ComponentType recordingPointerType{"RecordingPointer", addPlain<RecordingPointer>};

}  // namespace

void RecordingPointer::showAt(float strength) {
    object().get<Image>()->color = Color::white.withAlpha(fullAlpha * clamp01(strength));
}

void RecordingPointer::onUpdate() {
    if (startTime >= 0) {
        showAt(Time::since(startTime) / fadeTime);
        // A release that comes too early is moved along to the present, frame by frame. A tap
        // released after 0.1 seconds therefore starts to fade out at about 0.35 and is gone at
        // about 0.45.
        if (Time::since(startTime) < shortestStay && endTime >= 0) endTime = Time::now();
    }
    if (endTime >= 0) {
        showAt(1 - Time::since(endTime) / fadeTime);
        if (Time::since(endTime) > fadeTime) object().destroy();
        // While it fades out the marker no longer follows.
        return;
    }
    worldPositionLast = moveTowards(worldPositionLast, worldPosition, trailSpeed * Time::deltaTime);
    if (mainCamera) UiRect::of(object()).setScreenPosition(mainCamera->worldToScreen(worldPositionLast).xy());
}

}  // namespace vellaro
