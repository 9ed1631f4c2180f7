#include "engine/driver/camera_steps.h"
#include "engine/driver/flow_steps.h"
#include "engine/driver/pointer_steps.h"
#include "engine/notes.h"
#include "platform/scene/runtime.h"

namespace vellaro::CameraControls {
namespace {

using enum InteractionEventType;

void handleTap() {
    if (focusObject && focusObject->usable && focusObject->breakable) breakJar(*focusObject);
    for (const ElementRef& note : notes) {
        if (note && note->focused) takeNote(note);
    }
}

// Guarded, so that a fault in a script cannot leave the press unfinished or the frame half done.
void deliver(InteractionEventType type) {
    if (const auto handler = rowOfLevel(currentLevelId()).processEvent) Runtime::guarded([&] { handler(type); });
}

}  // namespace

void processEvent(InteractionEventType type) {
    if (!escapeCamera->reference) return;
    if (type == Up) handleTap();

    if ((type == Drag || type == DragEnd) && lookAroundPossible() && !firstCameraSpinning()) {
        turnCamera(type);
    } else if (type == Update || !cameraMovementActive) {
        deliver(type);
    }
}

}  // namespace vellaro::CameraControls
