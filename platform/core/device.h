// What the game may know of the machine it runs on. The window fills this in; without one, tests and tools do.
#pragma once

#include <functional>
#include <string>

#include "platform/core/math.h"

namespace vellaro::Screen {

// In pixels.
inline int width = 720;
inline int height = 1280;

inline Vector2 size() { return {static_cast<float>(width), static_cast<float>(height)}; }
inline float aspect() { return size().x / size().y; }

}  // namespace vellaro::Screen

namespace vellaro::Device {

// Where saves, photos and caches are kept.
inline std::string dataFolder;
inline std::string version = "0";
// The user's language by its English name.
inline std::string systemLanguage = "English";
// Shows a link in the user's browser.
inline std::function<void(const std::string& url)> openUrl = [](const std::string&) {};

}  // namespace vellaro::Device
