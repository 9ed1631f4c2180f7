// The pointer and the keys as the game sees them, and the one door through which a window or a tool feeds them.
#pragma once

#include "platform/core/math.h"

namespace vellaro::Input {

// A finger counts as the primary button.
enum class Button { Primary, Secondary, Middle };

// Letters and digits are their upper-case characters: Key{'U'}.
enum class Key : int { Escape = 27, Space = 32, Left = 256, Right, Up, Down };

// Pixels from the bottom left.
Vector2 pointerPosition();
// In the frame of the press only.
bool pressed(Button button = Button::Primary);
// From the frame of the press until the one before the release.
bool held(Button button = Button::Primary);
bool released(Button button = Button::Primary);
bool keyPressed(Key key);
bool keyHeld(Key key);
// As keyPressed, but whoever asks later in the frame finds no press.
bool takeKeyPress(Key key);
// Notches of the mouse wheel in this frame; away from the user is positive.
float scroll();

// Events wait in a queue, and a step takes them up to the first press or release. So the quickest click is still a
// press in one frame and a release in the next, each at its own pixel.
void feedMove(Vector2 position);
void feedButton(Button button, bool down, Vector2 position);
void feedKey(Key key, bool down);
void feedScroll(float notches);

// For Runtime.
void beginStep();
void reset();

}  // namespace vellaro::Input
