/*
 * Clears the image when its object is enabled, then raises its alpha each frame to that of the
 * colour read at creation. The static flag spares one enabling the clearing and is used up by it.
 */
#include "frontend/widgets/fade_in_background.h"

#include <utility>

#include "platform/core/clock.h"
#include "platform/scene/description.h"
#include "platform/scene/runtime.h"

namespace vellaro {
namespace {

constexpr float fadeSpeed = 6;

const ComponentType fadeType{"FadeInBackground", addPlain<FadeInBackground>};
const Runtime::Hook resetHook = Runtime::onReset([] { FadeInBackground::overrideDisableNextTransition = false; });

}  // namespace

void FadeInBackground::onCreate() {
    targetImage = object().get<Image>();
    originalColor = targetImage->color;
}

void FadeInBackground::onEnable() {
    if (!std::exchange(overrideDisableNextTransition, false)) targetImage->color = Color::clear;
}

void FadeInBackground::onUpdate() {
    Color& color = targetImage->color;
    // From clear to an alpha of 1 takes 1 / 6 of a second.
    color = originalColor.withAlpha(moveTowards(color.a, originalColor.a, fadeSpeed * Time::deltaTime));
}

}  // namespace vellaro
