// A graphics context without a display, for tools and tests.
#pragma once

#include <memory>

#include "platform/scene/texture.h"

namespace vellaro::Offscreen {

// Makes the context unless there is one already. False, with the reason in the log, when the machine cannot.
bool open();
void close();

// The screen at Screen's size with everything drawn. Supersampling of 2 smooths the edges, at four times the cost.
// Opens the context when needed; null when that fails.
std::shared_ptr<Texture> captureScreen(int supersampling = 1);

// Draws a frame and waits until it is done, without reading it back: for measuring.
void drawFrame();

}  // namespace vellaro::Offscreen
