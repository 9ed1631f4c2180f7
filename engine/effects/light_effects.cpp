#include "engine/effects/light_effects.h"

#include "platform/core/clock.h"
#include "platform/scene/description.h"
#include "platform/ui/image.h"

namespace vellaro {
namespace {

constexpr float faintestAlpha = 0.2f;
constexpr float brightestAlpha = 0.9f;
constexpr double pulseRadiansPerSecond = 3;
constexpr double turnDegreesPerSecond = -20;

const ComponentType fadeType{"LightFade", addPlain<LightFade>};
const ComponentType rotationType{"LightRotation", addPlain<LightRotation>};

}  // namespace

void LightFade::onUpdate() {
    const auto swing = static_cast<float>(std::sin(pulseRadiansPerSecond * Time::now()));
    object().get<Image>()->color = Color::white.withAlpha(lerp(faintestAlpha, brightestAlpha, swing * 0.5f + 0.5f));
}

void LightRotation::onUpdate() {
    // Whole turns are dropped while the angle is still a double, or it would move in jerks after some hours.
    const auto angle = static_cast<float>(std::fmod(turnDegreesPerSecond * Time::now(), 360));
    object().setLocalEulerAngles({0, 0, angle});
}

}  // namespace vellaro
