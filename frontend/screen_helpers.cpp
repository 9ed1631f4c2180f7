/*
 * Gives the screens stateless timers, each worked out afresh from a start timestamp, along with
 * small helpers for overlays, clicks and links.
 */
#include "frontend/screen_helpers.h"

#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "platform/core/clock.h"
#include "platform/core/device.h"
#include "platform/services/analytics.h"
#include "platform/ui/image.h"

namespace vellaro::Menu {

bool timerLocalTimeUnclamped(double timestamp, float& localTime, float duration, float delay) {
    // With a delay of 1, a duration of 2 and 2 seconds elapsed, this gives 0.5. During the delay
    // it stays at 0.
    localTime = timestamp < 0 ? -1 : inverseLerp(delay, delay + duration, Time::since(timestamp));
    return timestamp >= 0;
}

bool timerLocalTime(double timestamp, float& localTime, float duration, float delay) {
    // The unclamped call comes first, so localTime is written even when the result is false.
    return timerLocalTimeUnclamped(timestamp, localTime, duration, delay) && Time::since(timestamp) >= delay &&
           !timerDone(timestamp, duration, delay);
}

bool timerDone(double timestamp, float duration, float delay) {
    // Strictly greater, so a timer exactly at its end still counts as running in timerLocalTime.
    return timestamp >= 0 && Time::since(timestamp) > duration + delay;
}

void setActiveArray(const List<ObjectRef>& objects, bool active) {
    for (const ObjectRef& object : objects) object->setActive(active);
}

void showOverlay(Image& overlay, Color color) {
    overlay.color = color;
    overlay.object().setActive(true);
}

void playClick() { AudioPlayer::play2D(AudioLib::buttonClick); }

void switchWithClick(GameObject& screen, bool shown) {
    screen.setActive(shown);
    playClick();
}

void openLink(std::string_view url, std::string_view event) {
    Device::openUrl(std::string(url));
    playClick();
    if (!event.empty()) Analytics::customEvent(event);
}

}  // namespace vellaro::Menu
