// Finds the places where the camera passes through scenery on the ways that a walkthrough takes.
#include <map>

#include "engine/camera_stack.h"
#include "engine/level_flow.h"
#include "frontend/in_game_widgets.h"
#include "lab/commands.h"
#include "lab/failure.h"
#include "lab/names.h"
#include "lab/scenery.h"
#include "lab/walk.h"

namespace vellaro::Lab {
namespace {

using namespace CameraControls;

// Behind a fade this thick, or in a step this long, nobody sees what the camera passes.
constexpr float hidingFade = 0.5f;
constexpr float longestSeenStep = 12;

// Keeps the camera's last position and its last two viewpoints, and at each step tests the
// straight piece between the old position and the new against the scenery. A hit is charged to the
// way from origin_ to destination_, and a way keeps its first fault however many of its steps hit
// something.
class FlightWatch {
public:
    // A sentence for each pair of viewpoints.
    std::map<std::string, std::string> faults;

    void step() {
        // The pair shifts only when the reference changes, so it holds still for a whole flight.
        // Until a second viewpoint is taken origin_ is empty and nothing is tested.
        if (escapeCamera->reference != destination_) origin_ = std::exchange(destination_, escapeCamera->reference);
        // Exchanged before the return below, so that a step that is passed over still moves the
        // start of the next piece.
        const Vector3 to = mainCamera->object().position(), from = std::exchange(position_, to);
        // True in the step where the action camera comes, while it lasts, and in the first step
        // after it has gone.
        const bool cut = std::exchange(wasActionCamera_, actionCamera != nullptr) || actionCamera;
        const float length = distance(from, to);
        // A length of 0 has to leave here, since the direction below is divided by it.
        if (cut || !origin_ || length == 0 || length > longestSeenStep || faded()) return;

        const Scenery scenery([](const GameObject& object) { return object.isWithin(mainCamera->object()); });
        const auto hit = scenery.firstSeen({from, (to - from) / length}, length);
        if (!hit) return;
        const std::string way = fmt::format("from {} to {}", origin_->shortName(), destination_->shortName());
        faults.try_emplace(way, fmt::format("{} through {} at {}", way, pathOf(*hit->object), describe(to)));
    }

private:
    static bool faded() {
        return InGameUI::screenOverlay->object().activeSelf() && InGameUI::screenOverlay->color.a > hidingFade;
    }

    ElementRef origin_, destination_;
    Vector3 position_;
    bool wasActionCamera_ = false;
};

}  // namespace

void checkFlights(int levelId, const StageOptions& stageOptions) {
    const Walkthrough walkthrough = Walkthrough::read(Walkthrough::fileOf(levelId));
    Stage stage(stageOptions);
    stage.open(levelScene(levelId));
    FlightWatch flights;
    const Stage::Watch watch(stage, [&] { flights.step(); });
    Walk(stage, walkthrough).play();

    List<std::string> sentences;
    for (const auto& [way, sentence] : flights.faults) sentences.push_back(sentence);
    if (!sentences.empty()) fail("level {}: the camera flies\n  {}", levelId, joined(sentences, "\n  "));
    fmt::print("level {}: every flight is clear\n", levelId);
}

}  // namespace vellaro::Lab
