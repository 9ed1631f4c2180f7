/*
 * Turns the pointer's button, or a step played back by the test recorder, into the down, held and
 * up answers for a press. Each press raises a counter in countPresses, and GetMouseButtonDown0
 * stores its number on accepting it; held and up answer only while the two numbers agree. Within a
 * frame countPresses must therefore run before GetMouseButtonDown0. While recording, the same
 * queries note the delay, the positions and the release.
 */
#include <algorithm>

#include "engine/developer/test_recorder.h"
#include "engine/driver/pointer_steps.h"
#include "engine/level_flow.h"
#include "frontend/in_game_widgets.h"
#include "platform/core/clock.h"
#include "platform/core/input.h"
#include "platform/ui/event_system.h"

namespace vellaro::CameraControls {
namespace {

// Presses so far, and the number of the one that was accepted.
int currentClickId = 0;
int downClickId = -1;

// Where the test recorder is within its present step.
struct StepState {
    float timeSinceLastStep = 0;
    bool stepDone = true;
    bool isDragStep = false;
    int currentSubstepNum = 0;
    Vector2 lastDragPos;
} step;

bool pressAccepted() { return downClickId == currentClickId; }

Vector2 viewportPointer() { return mainCamera->screenToViewport(Input::pointerPosition()); }

const List<Vector2>& stepLocations() { return TestRecorder::currentStep.stepClickLocations; }

bool playingBack() { return TestRecorder::isPlayback && !stepLocations().empty(); }

bool stepDelayOver() { return playingBack() && step.timeSinceLastStep >= TestRecorder::currentStep.delay; }

// Stays true until playPress clears stepDone, so within a frame countPresses and
// GetMouseButtonDown0 both see the same step.
bool stepDue() { return stepDelayOver() && !step.isDragStep && step.stepDone; }

void playPress() {
    step.timeSinceLastStep = 0;
    step.isDragStep = TestRecorder::currentStep.isDragStart;
    step.stepDone = false;
    if (TestRecorder::currentStep.uiElement == UiElements::Back) EventSystem::submit(InGameUI::backButton->object());
}

void recordPress() {
    // Kept apart until the release hands it to RecordStep, since the timer starts again here for
    // the next delay.
    TestRecorder::timeToRecord = step.timeSinceLastStep;
    step.timeSinceLastStep = 0;
    TestRecorder::mouseStartPosition = viewportPointer();
}

void recordHold() {
    if (viewportPointer() == step.lastDragPos) return;
    step.lastDragPos = viewportPointer();
    TestRecorder::mouseDragPosition.push_back(step.lastDragPos);
}

// No press gets through while a note is shown, so the step that closes it goes straight to the button.
void playNoteButton() {
    if (!stepDelayOver() || !InGameUI::noteShown()) return;
    step.timeSinceLastStep = 0;
    EventSystem::submit(*InGameUI::noteButton);
    TestRecorder::PrepareNextStep();
}

}  // namespace

void resetPointerInput() {
    currentClickId = 0;
    downClickId = -1;
    step = {};
}

void advanceStepTimer() { step.timeSinceLastStep += Time::deltaTime; }

void countPresses() {
    if (Input::pressed() || stepDue()) ++currentClickId;
}

void abandonPress() {
    // A step must be played to its end, or the next would never be due.
    if (!playingBack()) downClickId = -1;
}

Vector2 customMouseInput() {
    if (!playingBack()) return Input::pointerPosition();
    return mainCamera->viewportToScreen(stepLocations()[std::min(step.currentSubstepNum, stepLocations().size() - 1)]);
}

bool GetMouseButtonDown0(bool inputDisabled) {
    if (inputDisabled) {
        playNoteButton();
        return false;
    }
    if (stepDue()) {
        playPress();
    } else if (!Input::pressed()) {
        return false;
    } else if (TestRecorder::isRecording) {
        recordPress();
    }
    downClickId = currentClickId;
    return true;
}

bool GetMouseButton0(bool inputDisabled) {
    if (inputDisabled || !pressAccepted()) return false;
    if (playingBack() && step.isDragStep) {
        // Each held call moves one location on. With 4 locations the first call goes to 1 and
        // stays a drag, as 1 + 2 < 4; the second goes to 2 and ends it, so the next call falls
        // through to the real button.
        step.isDragStep = ++step.currentSubstepNum + 2 < stepLocations().size();
        return true;
    }
    if (TestRecorder::isRecording && Input::held()) recordHold();
    return Input::held();
}

bool GetMouseButtonUp0(bool inputDisabled) {
    if (inputDisabled || !pressAccepted()) return false;
    // The first call after a played press answers yes, even in mid drag, so it should be asked
    // only once GetMouseButton0 has returned false.
    if (playingBack() && !step.stepDone) {
        step.stepDone = true;
        step.currentSubstepNum = 0;
        TestRecorder::PrepareNextStep();
        return true;
    }
    if (TestRecorder::isRecording && Input::released()) {
        TestRecorder::mouseEndPosition = viewportPointer();
        TestRecorder::RecordStep(TestRecorder::timeToRecord);
    }
    return Input::released();
}

}  // namespace vellaro::CameraControls
