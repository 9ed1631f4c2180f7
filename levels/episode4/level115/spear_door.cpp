/*
 * Moves the spears and the shield under a drag and lets them settle once released; when both
 * shafts come to rest drawn, the door is stamped, once. The shield blocks only the dragging of a
 * spear: settling in update goes on wherever the shield stands. init must come first, as it locks
 * zoomBeyond, which update unlocks.
 */
#include "levels/episode4/level115/spear_door.h"

#include <algorithm>

#include "platform/core/clock.h"

namespace vellaro::Level115 {

using namespace LevelScript;

namespace {

constexpr float spearGain = 0.7f;
constexpr float shieldSettleSpeed = 0.2f;

bool isFree(const Spear& spear, ElementRef shield) {
    // The shield's turn is counted in eighths, so 0.25 gives 2 and matches an entry of 2. The
    // lambda reads the shield, so the null test must come before it runs.
    const auto standsAt = [&](int eighths) { return closeEnough(shield->commited * 8, eighths, 0.01f); };
    return !shield || std::ranges::any_of(spear.freeAt, standsAt);
}

// True when it has been let go nearer to drawn than to home, though it may still be on its way.
bool settleDrawn(const Spear& spear) {
    if (spear.grip->focused) return false;
    const Hotspot rest = *pickHotspot(spear.shaft, hotspots1);
    moveTowardsHotspot(spear.shaft, rest, Time::deltaTime);
    return closeEnough(rest.position, 1, 0.01f);
}

}  // namespace

void SpearDoor::init() const {
    zoomBeyond->usable = false;
    door->soundSlide = looping(AudioLib::hugeStoneSlide, 0.6f);
    for (const Spear& spear : {left, right}) spear.shaft->soundSlide = looping(AudioLib::stoneSlideInOut);
    if (!shield) return;
    shield->soundSlide = looping(AudioLib::gear);
    setElementAxis(shield, Vector3::up, RepeatMode::Repeat);
}

void SpearDoor::drag(InteractionEventType type) const {
    if (shield && shield->focused) dragRotate(type, shield);
    for (const Spear& spear : {left, right}) {
        if (!spear.grip->focused || !isFree(spear, shield)) continue;
        dragBy(type, spear.shaft, spearGain * (spear.way.x * difference.x + spear.way.y * difference.y));
    }
}

void SpearDoor::update() const {
    if (shield && !shield->focused)
        moveTowardsHotspot(shield, *pickHotspot(shield, hotspots8), shieldSettleSpeed * LevelTime::deltaTime);
    // Both calls come before the test because each also moves its shaft; joined by && the right
    // spear would hang still until the left one was drawn.
    const bool leftDrawn = settleDrawn(left), rightDrawn = settleDrawn(right);
    if (!leftDrawn || !rightDrawn || wasStamped(door)) return;
    stampNow(door);
    solveQuest(quest);
    zoomBeyond->usable = true;
}

}  // namespace vellaro::Level115
