/*
 * Turns the pointer's state on each update into one step: press, hold, release or rest. A press
 * sets the focus and the starting point, holding adds up the path and sends Drag, and a release
 * sends Up if the path stayed short, then DragEnd. The steps share focusObject, hitObject, the
 * measures and dispatchedDragEnd, and letGo puts the objects and the flag back once a press is
 * over.
 */
#include "engine/pointer.h"

#include "engine/audio/audio_player.h"
#include "engine/driver/camera_steps.h"
#include "engine/driver/element_steps.h"
#include "engine/driver/item_steps.h"
#include "engine/driver/pointer_steps.h"
#include "engine/driver/rig.h"
#include "engine/hints/walkthrough_system.h"
#include "engine/level_flow.h"
#include "engine/notes.h"
#include "frontend/in_game_widgets.h"
#include "platform/ui/event_system.h"

namespace vellaro::CameraControls {
namespace {

constexpr float screenQuadUnits = 40;
// In a flight, presses count again once the camera is this near to its goal.
constexpr float pressRange = 50;
constexpr Vector2 noPixel{-1, -1};

Element interfaceStandIn;
// No press is under way that still owes the level its DragEnd.
bool dispatchedDragEnd = true;
// The pixel at which `difference` was last measured.
Vector2 lastDrag = noPixel;

bool inputDisabled() { return actionCamera || WalkthroughSystem::isPlaying() || activeNote || InGameUI::noteShown(); }

// The position is relative to the quad, so a movement of the quad itself does not count as a drag.
// A pixel without a point on the quad gives zero.
Vector3 screenQuadPosition(Vector2 pixel) {
    const auto point = pointOnScreenQuad(pixel);
    return point ? screenQuad->toLocal(*point) * screenQuadUnits : Vector3::zero;
}

void clearMeasures() {
    difference = differenceFrame = Vector3::zero;
    differenceDistance = 0;
}

// Gives whether there is any interface at that pixel.
bool pressInterface(Vector2 pixel) {
    const auto widgets = EventSystem::widgetsAt(pixel);
    for (const GameObject* widget : widgets) {
        for (int slot = 0; slot < inventorySlots; ++slot) {
            if (widget == &InGameUI::slots[slot]->object()) pressSlot(slot);
        }
    }
    return !widgets.empty();
}

void press(Vector2 pixel) {
    dispatchedDragEnd = false;
    // No real pixel equals noPixel, so the first hold after a press measures even if the pointer
    // has not moved.
    lastDrag = noPixel;
    syncHitObject(mainCamera->screenPointToRay(pixel));
    focusObject = hitObject;
    if (pressInterface(pixel)) {
        focusObject = fakeGuiElement;
        // Or selecting an item would at once use it on whatever lies behind its slot.
        hitObject = nullptr;
    }
    syncFocusedState();
    downPixel = pixel;
    ++pressCount;
    downPosition = screenQuadPosition(pixel);
    clearMeasures();
    if (focusObject) playUnlessPlaying(focusObject->soundGrab);
}

void hold(Vector2 pixel) {
    dispatchedDragEnd = false;
    // A pointer at rest skips the measuring but still sends Drag, with a frame change of zero.
    differenceFrame = Vector3::zero;
    if (pixel != lastDrag) {
        const Vector3 offset = downPosition - screenQuadPosition(pixel);
        differenceFrame = offset - difference;
        // The path only grows. If the press began at x = 1 and the pointer goes to 3 and back,
        // difference returns to 0 but the distance is 4, so this is no tap.
        differenceDistance += differenceFrame.length();
        difference = offset;
        lastDrag = pixel;
    }
    processEvent(InteractionEventType::Drag);
}

void letGo() {
    if (focusObject) {
        if (Sound& slide = focusObject->soundSlide; slide.isPlaying()) {
            AudioPlayer::stop(slide);
            slide.source->mute = false;
        }
        playUnlessPlaying(focusObject->soundRelease);
    }
    dispatchedDragEnd = true;
    lastDrag = noPixel;
    focusObject = hitObject = nullptr;
    syncFocusedState();
    cameraMovementActive = false;
}

bool backPossible() { return !nowhereToGoBack() && !actionCamera; }

void release(Vector2 pixel) {
    // During a transition this still allows going back while cameraSignalPop is 0; rest allows it
    // in no transition.
    backButtonActiveCurrent = backPossible() && (!cameraInTransition || cameraSignalPop == 0);
    // A press on the interface keeps its empty hitObject, so letting go does not pick up what lies
    // behind the widget.
    if (focusObject != fakeGuiElement) {
        syncHitObject(mainCamera->screenPointToRay(pixel));
        syncFocusedState();
    }
    difference = downPosition - screenQuadPosition(pixel);
    differenceFrame = Vector3::zero;
    // Up goes before DragEnd, and both go before letGo, which clears the objects that the events
    // are about.
    if (differenceDistance < tapDistance) processEvent(InteractionEventType::Up);
    processEvent(InteractionEventType::DragEnd);
    letGo();
}

// Also ends a press during which input was switched off.
void rest() {
    backButtonActiveCurrent = backPossible() && !cameraInTransition;
    // After an ordinary release focusObject is null and dispatchedDragEnd is true, so this and the
    // next branch do nothing.
    if (focusObject && differenceDistance < tapDistance) processEvent(InteractionEventType::Up);
    if (!dispatchedDragEnd) {
        processEvent(InteractionEventType::DragEnd);
        abandonPress();
    }
    clearMeasures();
    letGo();
}

}  // namespace

const ElementRef fakeGuiElement = interfaceStandIn;

void resetPointer() {
    focusObject = hitObject = nullptr;
    downPixel = Vector2{};
    downPosition = Vector3::zero;
    clearMeasures();
    // Without this the next rest would send a DragEnd for a press that the reset has dropped.
    dispatchedDragEnd = true;
    lastDrag = noPixel;
    backButtonActiveCurrent = cameraMovementActive = false;
    resetPointerInput();
}

bool pointerBlocked() {
    // In a transition a distance of 60 to the path's end blocks a press, while one of 50 lets it
    // through.
    return inputDisabled() || firstCameraSpinning() || (cameraInTransition && distanceToPathEnd() > pressRange);
}

void updatePointer() {
    const Vector2 pixel = customMouseInput();
    const bool disabled = inputDisabled();
    // Only a new press has to pass pointerBlocked. Holding and releasing ask for inputDisabled
    // alone, so a press already under way goes on through a camera transition.
    if (GetMouseButtonDown0(pointerBlocked())) {
        press(pixel);
    } else if (GetMouseButton0(disabled)) {
        hold(pixel);
    } else if (GetMouseButtonUp0(disabled)) {
        release(pixel);
    } else {
        rest();
    }
}

}  // namespace vellaro::CameraControls
