#include "levels/common/teleport_fade.h"

#include "engine/level_flow.h"
#include "frontend/in_game_widgets.h"

namespace vellaro {
namespace {

constexpr float riseSpeed = 5;
// Seconds from the start.
constexpr float clearingFrom = 1.3f, overAfter = 4;

}  // namespace

void TeleportFade::start() { teleportTime = LevelTime::time; }

void TeleportFade::stop() {
    if (teleportTime != 0) InGameUI::screenOverlay->object().setActive(false);
    teleportTime = 0;
}

void TeleportFade::update() {
    if (teleportTime == 0) return;
    const float elapsed = LevelTime::time - teleportTime;
    Image& overlay = *InGameUI::screenOverlay;
    overlay.object().setActive(true);
    overlay.color.a = clamp01(std::min(riseSpeed * elapsed, 1 - (elapsed - clearingFrom)));
    // It stays on for a while after it has cleared, and must not swallow taps meanwhile.
    overlay.catchesPointer = false;
    if (elapsed > overAfter) stop();
}

void TeleportFade::coverWayBack(bool atFarEnd, bool atNearEnd) {
    if (teleportBacktrack && atNearEnd) start();
    teleportBacktrack = atFarEnd;
}

}  // namespace vellaro
