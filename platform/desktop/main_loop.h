// Runs the game in a window, by the wall clock.
#pragma once

namespace vellaro {

class Window;

// Until the window is closed, a signal or the game asks to end, or a scene fails to load: false in that last case.
// Whatever the reason, the game is paused and then told to quit, so that it saves.
bool runMainLoop(Window& window);

}  // namespace vellaro
