/*
 * SDL's window, its OpenGL ES context and its event queue are handled together here. Construction
 * opens a hidden window, may replace it by one with multisampling, opens the renderer on the
 * context that stays, and only then shows the result. From then on takeEvents() refreshes Screen
 * first and then turns events into calls on Input, while focus and close events only set flags for
 * the main loop to ask about. Closing goes the other way round: renderer, context, window, video.
 */
#include "platform/desktop/window.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/core/device.h"
#include "platform/core/error.h"
#include "platform/core/input.h"
#include "platform/render/renderer.h"

namespace vellaro {
namespace {

constexpr int tallestAtFirst = 1280;
// Of the desktop's height; the rest is for the title bar.
constexpr float shareOfDesktop = 0.92f;
constexpr int smoothingSamples = 4;

Window::Size uprightSize() {
    // The height given here stands when SDL cannot tell the bounds.
    SDL_Rect desktop{0, 0, 0, tallestAtFirst};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Counting in whole sixteenths keeps the shape at exactly 9:16. A usable height of 1080 gives
    // 994, which is 62 sixteenths, and so a window of 558 by 992.
    const int sixteenth = std::min(roundToInt(desktop.h * shareOfDesktop), tallestAtFirst) / 16;
    return {9 * sixteenth, 16 * sixteenth};
}

std::optional<Input::Button> buttonOf(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return Input::Button::Primary;
        case SDL_BUTTON_RIGHT: return Input::Button::Secondary;
        case SDL_BUTTON_MIDDLE: return Input::Button::Middle;
        default: return {};
    }
}

std::optional<Input::Key> keyOf(SDL_Keycode code) {
    using Input::Key;
    constexpr std::pair<SDL_Keycode, Key> named[] = {
        {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_SPACE, Key::Space}, {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down}};
    for (const auto& [known, key] : named) {
        if (known == code) return key;
    }
    // SDL names a letter key by its lower-case character and Key uses the upper-case one, so 'a'
    // becomes 65. Digits pass unchanged.
    if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9')) return Key{SDL_toupper(code)};
    return {};
}

void setHints() {
    // Left to itself, SDL falls back on drivers that show nothing. The user's SDL_VIDEODRIVER still wins.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // SDL would otherwise turn SIGINT and SIGTERM into quit events of its own, and the main loop
    // installs handlers for them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The first finger acts as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that gives the window the focus also reaches the game as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

}  // namespace

Window::Window(const std::string& title, std::optional<Size> size) {
    const auto require = [](bool worked) {
        if (!worked) throw GameError(std::string("There is no usable display: ") + SDL_GetError());
    };
    // A destructor does not run for an object whose constructor throws, so whatever was opened so
    // far has to be closed here.
    try {
        setHints();
        require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
        // uprightSize() is evaluated even when a size is given, and it asks SDL about the display,
        // so video must be up by now.
        const Size wanted = size.value_or(uprightSize());
        // Only a context can tell what draws, and a window cannot change its samples: so it may take a second one.
        require(open(title, wanted, 0));
        if (Renderer::canAffordMultisampling())
            require(open(title, wanted, smoothingSamples) || open(title, wanted, 0));
        // This waits until the final context exists, because open() destroys the one before it.
        Renderer::open();
    } catch (const GameError&) {
        close();
        throw;
    }
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(window_, shortestSide, shortestSide);
    SDL_ShowWindow(window_);
    // Keys are commands here, not text for an input method to compose.
    SDL_StopTextInput();
    // Screen gets its size here, before the constructor returns.
    takeEvents();
}

bool Window::open(const std::string& title, Size size, int samples) {
    closeSurface();
    const std::pair<SDL_GLattr, int> attributes[] = {{SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
                                                     {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
                                                     {SDL_GL_CONTEXT_MINOR_VERSION, 0},
                                                     {SDL_GL_RED_SIZE, 8},
                                                     {SDL_GL_GREEN_SIZE, 8},
                                                     {SDL_GL_BLUE_SIZE, 8},
                                                     {SDL_GL_DEPTH_SIZE, 24},
                                                     {SDL_GL_MULTISAMPLEBUFFERS, samples > 0},
                                                     {SDL_GL_MULTISAMPLESAMPLES, samples}};
    // SDL uses these values when it creates the window and the context, so they must be set before
    // both.
    for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    return context_ != nullptr;
}

void Window::closeSurface() {
    // The context goes before the window it belongs to. The exchange leaves null behind, so a
    // second call does nothing.
    if (context_) SDL_GL_DeleteContext(std::exchange(context_, nullptr));
    if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
}

void Window::close() {
    // The renderer is closed while its context still exists; after a failed open() there is no
    // context, and this is skipped.
    if (context_) Renderer::close();
    closeSurface();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::takeEvents() {
    SDL_PumpEvents();
    Size pixels{};
    SDL_GL_GetDrawableSize(window_, &pixels.width, &pixels.height);
    // A window without any area counts as one pixel each way, so that dividing by the size stays
    // defined.
    Screen::width = std::max(pixels.width, 1);
    Screen::height = std::max(pixels.height, 1);
    // Screen is up to date by now, which matters because pixelAt() scales the positions in these
    // events by it.
    for (SDL_Event event; SDL_PollEvent(&event);) take(event);
}

void Window::take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closeRequested_ = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusLost_ = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusLost_ = false;
            break;
        case SDL_MOUSEMOTION: Input::feedMove(pixelAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: Input::feedScroll(event.wheel.preciseY); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = buttonOf(event.button.button)) {
                Input::feedButton(*button, event.button.state == SDL_PRESSED, pixelAt(event.button.x, event.button.y));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = keyOf(event.key.keysym.sym)) Input::feedKey(*key, event.key.state == SDL_PRESSED);
            break;
    }
}

// The desktop counts from the top, and on a dense display in units larger than a pixel.
Vector2 Window::pixelAt(int x, int y) const {
    Size units{};
    SDL_GetWindowSize(window_, &units.width, &units.height);
    // Half a unit is added to aim at the middle of the unit. In a window 400 units and 800 pixels
    // high, y = 0 becomes 1 - 0.5 / 400 = 0.99875, which is 799 pixels from the bottom.
    return scaled({(x + 0.5f) / std::max(units.width, 1), 1 - (y + 0.5f) / std::max(units.height, 1)}, Screen::size());
}

bool Window::away() const {
    return focusLost_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::present() { SDL_GL_SwapWindow(window_); }

}  // namespace vellaro
