/*
 * Animates tutorial images on the canvas: one function glides an image between two points, the
 * other pulses it in place. Both work from LevelTime::time and the current camera and keep no
 * state, so the image moves only as long as they are called.
 */
#include <algorithm>

#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "frontend/in_game_widgets.h"

namespace vellaro::LevelBase {
namespace {

constexpr float glidesPerSecond = 0.8f;
// So many glides' time passes before the first.
constexpr float glideDelay = 1.2f;
constexpr float glideAlpha = 0.9f;
constexpr float pulseSpeed = 1.52f;
constexpr float largestPulse = 1.25f, smallestPulse = 0.75f;

// From the centre of the canvas.
Vector3 canvasPointOf(Vector3 worldPoint) {
    const Vector2 size = InGameUI::canvas->size();
    const Vector2 point = scaled(size, CameraControls::mainCamera->worldToViewport(worldPoint).xy()) - size / 2;
    return {point.x, point.y, 0};
}

}  // namespace

void animateTutorialObject(Handle<Image> tutorialObject, Vector3 location, Vector3 offset, float alphaMultiplier) {
    GameObject& hand = tutorialObject->object();
    if (!hand.activeSelf()) return;
    // The first glide starts after 1.2 / 0.8 = 1.5 s and each lasts 1.25 s. At 2 s progress is 0.8
    // * 2 - 1.2 = 0.4. Before the start it is held at 0, where the sine makes the image invisible.
    const float progress = repeat(std::max(0.0f, glidesPerSecond * LevelTime::time - glideDelay), 1);
    tutorialObject->color = Color::white.withAlpha(std::sin(progress * pi) * alphaMultiplier * glideAlpha);
    hand.setLocalPosition(lerp(canvasPointOf(location), canvasPointOf(location + offset), progress));
}

void animateTutorialObjectScale(Handle<Image> tutorialObject, Vector3 location, float alphaMultiplier) {
    GameObject& hand = tutorialObject->object();
    if (!hand.activeSelf()) return;
    // Runs from 0 to 1 over a quarter wave, about 1.03 s, then jumps back. The image fades out as
    // it shrinks, so the jump in size happens while it is invisible.
    const float progress = std::sin(repeat(pulseSpeed * LevelTime::time, pi / 2));
    tutorialObject->color = Color::white.withAlpha((1 - progress) * alphaMultiplier);
    hand.setLocalPosition(canvasPointOf(location));
    hand.setLocalScale(Vector3::all(lerp(largestPulse, smallestPulse, progress)));
}

}  // namespace vellaro::LevelBase
