// Records a play-through of a level, or plays one back in place of the pointer. There is a recorder only in a process
// that was started in the scene "Testing": `./play --scene Testing`. The steps files lie in the data folder.
#pragma once

#include "engine/developer/recorded_step.h"
#include "platform/scene/component.h"

namespace vellaro {

// { type = "TestRecorder" }
class TestRecorder final : public Behaviour {
public:
    static inline Handle<TestRecorder> instance;
    static inline bool isPlayback = false;
    static inline bool isRecording = false;

    // The step that is being recorded, in viewport points. The pointer and the interface fill it in.
    static inline Vector2 mouseStartPosition, mouseEndPosition;
    static inline List<Vector2> mouseDragPosition;
    static inline UiElements uiElement = UiElements::None;
    static inline float timeToRecord = 0;

    // The step that is being played; it has no locations when there is nothing to play.
    static inline RecordedStep currentStep;

    static void RecordStep(float timeSinceLastStep);
    static void PrepareNextStep();
    void SaveStepsToFile();

private:
    void onCreate() override;
    void onStart() override;
    void onGui() override;
    void onQuit() override;
    void onDestroy() override;

    void enterScene(const std::string& scene);

    std::string filename;
    std::string currentScene;
};

}  // namespace vellaro
