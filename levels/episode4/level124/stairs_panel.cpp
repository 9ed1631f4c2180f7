/*
 * Handle and stairs share one state, and the keys shown in the panel set how far it may go. While
 * the handle is held, drag gives both parts the same value; once it is let go, updateStairs brings
 * both to a hotspot. The two locks are driven by that same limit, so they follow the keys and not
 * the handle.
 */
#include "levels/episode4/level124/stairs_panel.h"

#include "levels/common/key_place.h"
#include "levels/episode4/level124/objects.h"
#include "platform/core/clock.h"

namespace vellaro::Level124::StairsPanel {
namespace {

using namespace LevelBase124;

constexpr float toPlateau = 0.5f, toPortalKey = 1;

const KeyPlace places[] = {{keyTarget00, keyPlaced00}, {keyTarget01, keyPlaced01}, {keyTarget02, keyPlaced02}};

// The first two keys together outrank the third: with all three shown the limit is 1, with the
// third and at most one other it is 0.5, and with just one of the first two it is 0.
float handleLimit() {
    if (keyPlaced00->visible && keyPlaced01->visible) return toPortalKey;
    return keyPlaced02->visible ? toPlateau : 0;
}

void settle() {
    const Hotspot rest = *pickHotspot(handle00, hotspots2);
    for (const auto& part : {handle00, stairs}) moveTowardsHotspot(part, rest, Time::deltaTime);
    // Judged by the chosen hotspot, not by where the handle is, so this can already hold while the
    // parts still move.
    zoomPlateau00->usable = closeEnough(rest.position, toPlateau, 0.01f);
    portalKeyPickup->usable = closeEnough(rest.position, toPortalKey, 0.01f);
}

}  // namespace

void init() {
    for (const KeyPlace& place : places) {
        place.shownKey->visible = false;
        place.shownKey->soundActivate = once(AudioLib::stoneClick);
    }
    setUsable({zoomPlateau00, portalKeyPickup}, false);
    stairs->soundSlide = once(AudioLib::earthquake, 1, {50, 1000});
}

void drag() {
    if (!handle00->focused) return;
    const float value = handle00->current + differenceFrame.y * -0.3f;
    // A step that would reach the limit is dropped whole, not cut short; the last bit is left to
    // settle.
    if (value >= handleLimit()) return;
    for (const auto& part : {handle00, stairs}) stateSet(part, value, true);
}

// A shown key never moves, so its `target` is free to say which key it is, and is saved with it.
void tap(std::initializer_list<int> keyItems) {
    for (const KeyPlace& place : places) {
        float& held = place.shownKey->target;
        held = static_cast<float>(place.afterTap(static_cast<int>(held), keyItems));
    }
}

void updateStairs() {
    if (!handle00->focused) settle();
    // The quest counts from 0.4, a little before the plateau at 0.5, and the open check keeps it
    // from being solved again in later frames.
    if (stairs->current > 0.4f && isQuestOpen("ActivateStairs")) solveQuest("ActivateStairs");
}

void updateLocks() {
    stampNow(MainPanelLock1, handleLimit() >= toPlateau ? 1 : -1);
    stampNow(MainPanelLock2, handleLimit() >= toPortalKey ? 1 : -1);
}

}  // namespace vellaro::Level124::StairsPanel
