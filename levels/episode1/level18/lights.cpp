#include "levels/episode1/level18/lights.h"

#include <cmath>

#include "platform/core/clock.h"

namespace vellaro::Level18 {
namespace {

// How far an arm turns at the top of its swing, in turns.
constexpr float swingReach = 0.17f;
// Past this share of its swing a lamp is lit.
constexpr float litSwing = 0.2f;

// The swing at swing time t: a wave that dies away.
float swing(float t) { return std::sin(4.5f * t) / (0.225f * t * t + 1); }

float secondsSince(float stamp) { return static_cast<float>(Time::now() - static_cast<double>(stamp)); }

}  // namespace

void LightBox::setUp(bool dragPriority) const {
    for (int i = 0; i < lampCount; ++i) {
        stamps[i] = atRest;
        setElementAxis(swinging[i], Vector3::up, RepeatMode::Repeat);
        if (dragPriority) swinging[i]->dragPriority = true;
    }
}

// Held, the arm stays at its pull. Let go, a weak pull starts the swing as though three, two or one of the fastest
// box's swings were already over, so that it swings the less; a pull of 0.42 or more swings it whole.
void LightBox::drag(bool commit) const {
    const float dx = difference.x;
    for (int i = 0; i < lampCount; ++i) {
        if (!swinging[i]->focused) continue;
        stamps[i] = static_cast<float>(Time::now()) - clamp(dx * 0.5f, -0.3f, 0.3f);
        if (!commit) continue;
        const float pull = std::abs(dx) * 0.5f / 0.3f;
        if (pull < 0.1f) {
            stamps[i] -= 4.1887903f;
        } else if (pull < 0.4f) {
            stamps[i] -= 2.792527f;
        } else if (pull < 0.7f) {
            stamps[i] -= 1.3962635f;
        }
    }
}

void LightBox::update() const {
    for (int i = 0; i < lampCount; ++i) {
        rest[i]->visible = true;
        lit[i]->visible = false;
        const ElementRef arm = swinging[i];
        const float before = arm->current;
        const float v = swing(secondsSince(stamps[i]) * timeScale);
        stateSet(arm, swingReach * v, true);
        const float after = arm->current;
        // A click at each end of a wide swing, as the arm turns back.
        const bool turningBack = (v > soundThreshold && after < before) || (v < -soundThreshold && after > before);
        if (turningBack && !arm->soundCustom.isPlaying()) AudioPlayer::play(arm->soundCustom);
        if (std::abs(v) > litSwing) {
            rest[i]->visible = false;
            lit[i]->visible = true;
        }
    }
}

bool LightBox::shows(const Pattern& pattern) const {
    for (int i = 0; i < lampCount; ++i) {
        if (lit[i]->visible != pattern[i]) return false;
    }
    return true;
}

void settleFutureSwings(SwingStamps& stamps) {
    const double now = Time::now();
    for (float& stamp : stamps) {
        if (static_cast<double>(stamp) > now) stamp = atRest;
    }
}

}  // namespace vellaro::Level18
