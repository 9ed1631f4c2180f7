// The engine clock. It knows only fixed steps, so the same input gives the same game at any speed.
#pragma once

#include <cstdint>

namespace vellaro::Time {

inline constexpr int stepsPerSecond = 60;
inline constexpr float deltaTime = 1.0f / stepsPerSecond;

// Steps taken so far. Only Runtime changes it.
inline int64_t frameCount = 0;

// Engine time in seconds; above 0 in every frame. A double, so that differences are as exact after hours as at first.
inline double now() { return static_cast<double>(frameCount) / stepsPerSecond; }
inline float since(double moment) { return static_cast<float>(now() - moment); }

}  // namespace vellaro::Time
