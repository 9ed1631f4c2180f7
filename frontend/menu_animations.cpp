/*
 * Keeps one list of timed changes to interface objects and advances it once a frame. The animate
 * functions record an object's present state and its target, and start adds the entry with its
 * times. updateAnimations then eases each entry towards its target and afterwards drops those that
 * are over.
 */
#include "frontend/menu_animations.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace vellaro::Menu {

List<UIAnimation> runningAnimations;

namespace {

const Runtime::Hook resetHook = Runtime::onReset([] { runningAnimations.clear(); });

UIAnimation& start(UIAnimation animation, float duration, float delay) {
    // A delay puts the start in the future, so advance sees a negative elapsed time and leaves the
    // object alone until then.
    animation.timestamp = Time::now() + delay;
    animation.duration = duration;
    return runningAnimations.emplace_back(animation);
}

// Two parabolas that meet at 0.5: t of 0.25 gives 0.125, 0.75 gives 0.875, and 1 gives 1.
float easeInOut(float t) { return t < 0.5f ? 2 * t * t : 0.5f - (t - 0.5f) * (2 * t - 3); }

void show(const UIAnimation& animation, float eased) {
    const GameObject& object = *animation.gameObject;
    if (animation.animationFlag & ANIMATION_BIT_RECT) {
        UiRect& rect = UiRect::of(object);
        rect.sizeDelta = lerp(animation.originalSize, animation.targetSize, eased);
        rect.setScreenPosition(lerp(animation.originalPosition, animation.targetPosition, eased));
    }
    if (animation.animationFlag & ANIMATION_BIT_COLOR) {
        const Color color = lerp(animation.originalColor, animation.targetColor, eased);
        // A canvas group takes only the alpha; the rest of the colour is ignored.
        if (const auto group = object.get<CanvasGroup>()) {
            group->alpha = color.a;
        } else {
            object.get<Image>()->color = color;
        }
    }
}

void advance(UIAnimation& animation) {
    const float elapsed = Time::since(animation.timestamp);
    if (elapsed < 0) return;
    // The division happens only while elapsed is below the duration, so a duration of 0 goes
    // straight to 1 without dividing by zero. Past the end the value is also 1, so the object
    // lands on its target.
    show(animation, easeInOut(elapsed < animation.duration ? elapsed / animation.duration : 1));
    if (elapsed <= animation.duration) return;
    animation.finished = true;
    // Last, because the object's callbacks may start animations and so move this one.
    if (animation.animationFlag & ANIMATION_BIT_ACTIVE) animation.gameObject->setActive(animation.targetActive);
}

// An object can be destroyed while its animation runs, and this must be tested before advance,
// which dereferences it.
bool isOver(const UIAnimation& animation) { return animation.finished || !animation.gameObject; }

}  // namespace

UIAnimation& animate(ObjectRef gameObject, ObjectRef to, float duration, float delay) {
    // The target rectangle is read once, here, so moving `to` later does not change the animation.
    const UiRect &from = UiRect::of(*gameObject), &target = UiRect::of(*to);
    return start({.animationFlag = ANIMATION_BIT_RECT,
                  .gameObject = gameObject,
                  .originalPosition = from.screenPosition(),
                  .originalSize = from.sizeDelta,
                  .targetPosition = target.screenPosition(),
                  .targetSize = target.sizeDelta},
                 duration, delay);
}

UIAnimation& animateColor(ObjectRef gameObject, Color to, float duration, float delay) {
    const auto group = gameObject->get<CanvasGroup>();
    const Color from = group ? Color::white.withAlpha(group->alpha) : gameObject->get<Image>()->color;
    return start(
        {.animationFlag = ANIMATION_BIT_COLOR, .gameObject = gameObject, .originalColor = from, .targetColor = to},
        duration, delay);
}

UIAnimation& animateActive(ObjectRef gameObject, bool shouldBeActive, float duration, float delay) {
    return start({.animationFlag = ANIMATION_BIT_ACTIVE,
                  .gameObject = gameObject,
                  .originalActive = gameObject->activeSelf(),
                  .targetActive = shouldBeActive},
                 duration, delay);
}

void updateAnimations() {
    // Goes by index and reads the size anew each time, because a callback from setActive may
    // append entries and reallocate the list. Entries added that way are reached in the same call.
    for (int i = 0; i < runningAnimations.size(); ++i) {
        if (!isOver(runningAnimations[i])) advance(runningAnimations[i]);
    }
    // Removal waits until the loop is over, so no index shifts under it.
    std::erase_if(runningAnimations, isOver);
}

}  // namespace vellaro::Menu
