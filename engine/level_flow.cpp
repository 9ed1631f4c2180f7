/*
 * Keeps the level's clock, finds a level's script entry points and carries out the back button.
 */
#include "engine/level_flow.h"

#include "engine/developer/test_recorder.h"
#include "engine/driver/camera_steps.h"
#include "engine/driver/flow_steps.h"
#include "engine/driver/pointer_steps.h"
#include "platform/core/clock.h"

namespace vellaro::CameraControls {

// The time is worked out anew from the start timestamp, so frame steps add up no rounding error.
void updateLevelClock() {
    LevelTime::time = levelElapsedTime + Time::since(levelStartTimestamp);
    LevelTime::deltaTime = Time::deltaTime;
}

// An id outside the table, such as 0, gets an empty row, so the result can be used without a range
// check.
const LevelDelegates& rowOfLevel(int levelId) {
    static constexpr LevelDelegates none;
    return levelDelegates.has(levelId - 1) ? levelDelegates[levelId - 1] : none;
}

void back() {
    // A pop must not cut into a camera move that is running or queued.
    const bool cameraBusy = actionCamera || cameraSignalPop != 0 || !cameraSignalPush.empty() || cameraInTransition;
    if (nowhereToGoBack() || cameraBusy) return;
    popCamera();
    if (TestRecorder::isRecording) TestRecorder::uiElement = UiElements::Back;
}

bool isBackButtonActive() { return backButtonActiveCurrent; }

}  // namespace vellaro::CameraControls
