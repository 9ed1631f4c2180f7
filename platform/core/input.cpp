#include "platform/core/input.h"

#include <bitset>
#include <vector>

namespace vellaro::Input {
namespace {

constexpr size_t switchCount = 512;
// Buttons share the table of switches with the keys, above the last of them.
constexpr size_t firstButton = 500;

struct Event {
    enum { Move, Button, Key, Scroll } kind;
    Vector2 position;
    size_t which = 0;
    bool down = false;
};

struct State {
    std::vector<Event> queue;
    Vector2 position;
    float scroll = 0;
    std::bitset<switchCount> held, pressed, released;
} state;

size_t switchOf(Button button) { return firstButton + static_cast<size_t>(button); }

size_t switchOf(Key key) { return static_cast<size_t>(key) < firstButton ? static_cast<size_t>(key) : 0; }

// True when the event was an edge, which ends the step's share of the queue.
bool apply(const Event& event) {
    if (event.kind == Event::Scroll) state.scroll += event.position.y;
    if (event.kind == Event::Move || event.kind == Event::Button) state.position = event.position;
    if (event.kind == Event::Move || event.kind == Event::Scroll || state.held[event.which] == event.down) return false;
    state.held[event.which] = event.down;
    (event.down ? state.pressed : state.released).set(event.which);
    return true;
}

}  // namespace

Vector2 pointerPosition() { return state.position; }
bool pressed(Button button) { return state.pressed[switchOf(button)]; }
bool held(Button button) { return state.held[switchOf(button)]; }
bool released(Button button) { return state.released[switchOf(button)]; }
bool keyPressed(Key key) { return state.pressed[switchOf(key)]; }
bool keyHeld(Key key) { return state.held[switchOf(key)]; }
bool takeKeyPress(Key key) {
    const bool wasPressed = keyPressed(key);
    state.pressed.reset(switchOf(key));
    return wasPressed;
}
float scroll() { return state.scroll; }

void feedMove(Vector2 position) { state.queue.push_back({Event::Move, position}); }
void feedButton(Button button, bool down, Vector2 position) {
    state.queue.push_back({Event::Button, position, switchOf(button), down});
}
void feedKey(Key key, bool down) { state.queue.push_back({Event::Key, {}, switchOf(key), down}); }
void feedScroll(float notches) { state.queue.push_back({Event::Scroll, {0, notches}}); }

void beginStep() {
    state.pressed.reset();
    state.released.reset();
    state.scroll = 0;
    auto next = state.queue.begin();
    bool dragged = false;
    for (; next != state.queue.end(); ++next) {
        // A release waits for a step of its own after a move, or a quick flick would read as a tap.
        if (dragged && next->kind == Event::Button && !next->down) break;
        dragged |= next->kind == Event::Move && held() && next->position != state.position;
        if (apply(*next)) {
            ++next;
            break;
        }
    }
    state.queue.erase(state.queue.begin(), next);
}

void reset() { state = {}; }

}  // namespace vellaro::Input
