// The game's window: its graphics context, and the mouse, the finger and the keys that come through it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace vellaro {

class Window {
public:
    struct Size {
        int width, height;
    };
    static constexpr int shortestSide = 120;

    // Without a size it is upright and fits the desktop. Raises GameError when there is no usable display.
    Window(const std::string& title, std::optional<Size> size);
    Window(const Window&) = delete;
    ~Window() { close(); }

    // Feeds Input with what has happened, and keeps Screen at the window's size.
    void takeEvents();
    void present();

    // Minimised, hidden, or left for another window: the game is paused meanwhile. A window that has never had the
    // focus is not away, for without a window manager nothing gives it one.
    bool away() const;
    bool closeRequested() const { return closeRequested_; }

private:
    bool open(const std::string& title, Size size, int samples);
    void closeSurface();
    void close();
    void take(const SDL_Event& event);
    Vector2 pixelAt(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool closeRequested_ = false;
    bool focusLost_ = false;
};

}  // namespace vellaro
