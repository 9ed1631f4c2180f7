// A pulse on the help button for a player who has been stuck for half a minute. It slows down, and gives up at last.
#include "engine/level_flow.h"
#include "platform/core/clock.h"
#include "platform/scene/description.h"
#include "platform/ui/image.h"

namespace vellaro {
namespace {

// { type = "HelpGlow" }, on an object that has an Image.
struct HelpGlow final : Copied<HelpGlow, Behaviour> {
    static constexpr float brightest = 0.85f;

    float counter = 0;

    void onUpdate() override {
        const float stuck = LevelTime::time - CameraControls::hintHintTimestamp;
        const float strength = inverseLerp(30, 30.5f, stuck) * inverseLerp(90, 89, stuck);
        counter += lerp(8, 3, inverseLerp(60, 80, stuck)) * Time::deltaTime;
        const float pulse = (std::sin(counter) + 1) / 2;
        object().get<Image>()->color = Color::white.withAlpha(strength * pulse * brightest);
    }
};

const ComponentType glowType{"HelpGlow", addPlain<HelpGlow>};

}  // namespace
}  // namespace vellaro
