#include "lab/finger.h"

#include "lab/eyes.h"
#include "lab/failure.h"
#include "lab/names.h"
#include "platform/core/clock.h"
#include "platform/core/device.h"
#include "platform/core/input.h"

namespace vellaro::Lab {
namespace {

// In seconds.
constexpr float tapTime = 0.1f;
constexpr float restTime = 0.15f;
constexpr float shortestStroke = 0.4f;

constexpr float dragUnitsPerSecond = 3.5f;
constexpr float screenHeightsPerSecond = 0.35f;
constexpr float turnsPerSecond = 0.4f;
// A knob cannot tell which way a finger went that jumps half a turn.
constexpr float mostTurnsPerStep = 0.2f;

// Of the screen's width: the circle that a finger likes, and the least that clears a knob's dead middle.
constexpr float easyRadius = 0.15f;
constexpr float leastRadius = 0.04f;

int stepsIn(float seconds) { return std::max(1, roundToInt(seconds * Time::stepsPerSecond)); }

// The point in that direction from the hub that is on the screen and as near to the radius as can be.
Vector2 pointOnCircle(Vector2 hub, float angle, float radius) {
    const Vector3 from{hub.x, hub.y}, direction{std::cos(angle), std::sin(angle)};
    const Vector3 size{Screen::size().x, Screen::size().y};
    float nearest = Screen::size().x * leastRadius, farthest = infinity;
    for (const int axis : {0, 1}) {
        const float low = (1 - from[axis]) / direction[axis], high = (size[axis] - 1 - from[axis]) / direction[axis];
        nearest = std::max(nearest, std::min(low, high));
        farthest = std::min(farthest, std::max(low, high));
    }
    if (nearest > farthest)
        fail("the finger would leave the screen on its way about the hub at {}", describePixel(hub));
    return hub + direction.xy() * clamp(radius, nearest, farthest);
}

}  // namespace

void Finger::press(Vector2 pixel) {
    Log::info("  press at pixel ({:.0f}, {:.0f})", pixel.x, pixel.y);
    pixel_ = pixel;
    Input::feedButton(Input::Button::Primary, true, pixel);
    stage_.step();
}

void Finger::release() {
    Log::info("  release at pixel ({:.0f}, {:.0f})", pixel_.x, pixel_.y);
    Input::feedButton(Input::Button::Primary, false, pixel_);
    stage_.step();
}

void Finger::lift() {
    stage_.run(tapTime);
    release();
}

void Finger::tap(Vector2 pixel) {
    press(pixel);
    lift();
}

void Finger::moveTo(Vector2 pixel) {
    pixel_ = pixel;
    Input::feedMove(pixel);
    stage_.step();
}

void Finger::glide(Vector2 to, float seconds) {
    const Vector2 from = pixel_;
    const int steps = stepsIn(seconds);
    for (int i = 1; i <= steps; ++i) moveTo(lerp(from, to, static_cast<float>(i) / steps));
}

void Finger::slide(const List<Vector2>& stops, std::optional<float> seconds,
                   const std::function<void(int stop)>& atStop) {
    float length = 0;
    for (int i = 0; i < stops.size(); ++i) length += distance(i == 0 ? pixel_ : stops[i - 1], stops[i]);
    // The menus have no screen quad to measure by.
    const float easySpeed =
        stage_.levelId() != 0 ? dragUnitsPerSecond * pixelsPerDragUnit() : screenHeightsPerSecond * Screen::size().y;

    for (int i = 0; i < stops.size(); ++i) {
        const float leg = distance(pixel_, stops[i]);
        if (seconds && length > 0) {
            glide(stops[i], *seconds * leg / length);
        } else {
            glide(stops[i], std::max(shortestStroke, leg / easySpeed));
            stage_.run(restTime);
        }
        if (atStop) atStop(i + 1);
    }
}

void Finger::circle(const std::function<Vector2()>& hub, float turns, std::optional<float> seconds) {
    const Vector2 spoke = pixel_ - hub();
    const float start = std::atan2(spoke.y, spoke.x);
    const float radius = std::max(spoke.length(), Screen::size().x * easyRadius);

    // Straight outwards first, which turns nothing.
    glide(pointOnCircle(hub(), start, radius), tapTime);

    const float time = seconds.value_or(std::max(shortestStroke, std::abs(turns) / turnsPerSecond));
    const int steps = std::max(stepsIn(time), roundToInt(std::ceil(std::abs(turns) / mostTurnsPerStep)));
    for (int i = 1; i <= steps; ++i) moveTo(pointOnCircle(hub(), start + 2 * pi * turns * i / steps, radius));
    if (!seconds) stage_.run(restTime);
}

}  // namespace vellaro::Lab
