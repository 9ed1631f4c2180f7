// What the screens outside the levels have in common: timers, the fading overlay, the click, and links.
#pragma once

#include <string_view>

#include "platform/scene/game_object.h"

namespace vellaro {

class Image;

namespace Menu {

// A timestamp is a moment of the engine's clock, or this.
inline constexpr double notRunning = -1;

// Each gives how far the timer is, from 0 to 1, or -1 when it is not running. This one is true from its start for ever.
bool timerLocalTimeUnclamped(double timestamp, float& localTime, float duration, float delay = 0);
// True only between the delay and the end.
bool timerLocalTime(double timestamp, float& localTime, float duration, float delay = 0);
bool timerDone(double timestamp, float duration, float delay = 0);

void setActiveArray(const List<ObjectRef>& objects, bool active);
// Covers the screen with the colour.
void showOverlay(Image& overlay, Color color);

void playClick();
// Shows or hides a screen in answer to a button.
void switchWithClick(GameObject& screen, bool shown);
// With a click, and then the analytics event if one is named.
void openLink(std::string_view url, std::string_view event = {});

}  // namespace Menu
}  // namespace vellaro
