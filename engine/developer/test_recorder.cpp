/*
 * Collects steps as text while a level is recorded, and hands them out one by one while a level is
 * played back. Each change of scene writes out what was collected, then points the file name at
 * the new scene and, for playback, loads that scene's steps. currentStep is what the player of
 * steps reads, and PrepareNextStep moves it on. Most of the state is static, so onDestroy clears
 * it by hand.
 */
#include "engine/developer/test_recorder.h"

#include <algorithm>
#include <utility>

#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/scene/description.h"
#include "platform/scene/scenes.h"
#include "platform/ui/panels.h"

namespace vellaro {
namespace {

constexpr const char* testingScene = "Testing";
constexpr int offeredLevels = 18;
// Follows the last step of a file. A level that is still running by then has not been finished.
const RecordedStep overtime{{Vector2{}}, 5};

const ComponentType testRecorderType{"TestRecorder", addPlain<TestRecorder>};

// The lines that have not been written yet.
std::string recordedParameters;
List<RecordedStep> recordedSteps;
int currentStepNum = 0;

std::string stepsFileOf(const std::string& scene) { return Files::join(Device::dataFolder, scene + "Steps.txt"); }

// A file that can't be read gives no steps at all, not even the overtime, so that nothing is
// played.
List<RecordedStep> readSteps(const std::string& path) {
    const std::optional<std::string> text = Files::readText(path);
    if (!text) return {};
    List<RecordedStep> steps;
    for (std::string_view rest = *text; !rest.empty();) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        // The last line may lack its line break, so no more is removed than is left.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        // With the carriage return left on, the target's name would not be recognised.
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (auto step = parseStep(line)) {
            steps.push_back(std::move(*step));
        } else {
            Log::warning("Skipping a malformed step in {}: {}", path, line);
        }
    }
    steps.push_back(overtime);
    return steps;
}

void queueSteps(List<RecordedStep> steps) {
    recordedSteps = std::move(steps);
    currentStepNum = 0;
    // A default step has no locations, which is the sign for nothing to play.
    TestRecorder::currentStep = recordedSteps.empty() ? RecordedStep{} : recordedSteps.front();
}

Rect panelRow(int row) {
    constexpr float margin = 10, width = 200, height = 28, pitch = 32;
    return {margin, margin + pitch * row, width, height};
}

void chooseLevel(int levelId) {
    const std::string scene = fmt::format("Level{}", levelId);
    // Only playback needs a file that exists already.
    if (!TestRecorder::isRecording && !Files::exists(stepsFileOf(scene))) {
        return Log::warning("Level has not been recorded.");
    }
    // A load that fails would end the program.
    if (!Scenes::exists(scene)) return Log::warning("There is no scene named \"{}\"", scene);
    Scenes::load(scene);
}

}  // namespace

// Takes the collected drag and button and leaves both empty for the next step. A tap is stored as
// its press alone. A drag becomes press, points on the way, release, so one with a single point on
// the way has three locations.
void TestRecorder::RecordStep(float timeSinceLastStep) {
    RecordedStep step{std::exchange(mouseDragPosition, {}), timeSinceLastStep};
    step.uiElement = std::exchange(uiElement, UiElements::None);
    List<Vector2>& points = step.stepClickLocations;
    if (!points.empty()) points.push_back(mouseEndPosition);
    points.insert(points.begin(), mouseStartPosition);
    recordedParameters += formatStep(step) + '\n';
}

void TestRecorder::PrepareNextStep() {
    // The list ends with the overtime step, so the index runs past the end only once that step is
    // done with too.
    if (recordedSteps.has(++currentStepNum)) {
        currentStep = recordedSteps[currentStepNum];
    } else {
        Log::warning(
            "Level failed to finish. Recorded steps are either incomplete or there was an error during playback.");
    }
}

void TestRecorder::SaveStepsToFile() {
    // Without this, leaving a scene in which nothing was recorded would replace its steps file
    // with an empty one.
    if (recordedParameters.empty()) return;
    if (!Files::replace(filename, asBytes(recordedParameters))) Log::error("File write failed: {}", filename);
    recordedParameters.clear();
}

void TestRecorder::onCreate() {
    // A second recorder, as when the scene "Testing" is loaded again, removes itself and leaves
    // the first in charge.
    if (instance) return object().destroy();
    instance = this;
}

void TestRecorder::onStart() {
    object().survivesLoads = true;
    currentScene = Scenes::active();
    Scenes::onActiveChanged(*this, [this](const std::string& scene) { enterScene(scene); });
}

void TestRecorder::enterScene(const std::string& scene) {
    // The steps so far belong to the scene that was left, whose file name still stands.
    SaveStepsToFile();
    // A drag cut off by the change of scene must not become part of the next scene's first step.
    mouseDragPosition.clear();
    currentScene = scene;
    // Leaving a level for the menu thus leads back to the choice of levels.
    if (scene == "MainMenu") return Scenes::load(testingScene);
    if (scene == testingScene) return;
    filename = stepsFileOf(scene);
    if (isPlayback) queueSteps(readSteps(filename));
}

void TestRecorder::onGui() {
    if (currentScene != testingScene) return;
    // The two toggles act as a pair, each shown as the opposite of the other's flag. With both
    // flags false at first, Playback is shown as on. Tapping Recording then sets isRecording, and
    // the last line clears isPlayback.
    isPlayback = Panels::toggle(panelRow(0), !isRecording, "Playback");
    isRecording = Panels::toggle(panelRow(1), !isPlayback, "Recording");
    isPlayback = !isRecording;
    for (int levelId = 1; levelId <= offeredLevels; ++levelId) {
        if (Panels::button(panelRow(1 + levelId), fmt::format("Level {}", levelId))) chooseLevel(levelId);
    }
}

void TestRecorder::onQuit() { SaveStepsToFile(); }

void TestRecorder::onDestroy() {
    // A duplicate that removed itself must not wipe the state of the recorder in charge.
    if (instance.get() != this) return;
    isPlayback = isRecording = false;
    mouseDragPosition.clear();
    uiElement = UiElements::None;
    timeToRecord = 0;
    recordedParameters.clear();
    queueSteps({});
}

}  // namespace vellaro
