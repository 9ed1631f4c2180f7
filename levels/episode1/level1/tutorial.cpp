#include "levels/episode1/level1/tutorial.h"

#include "frontend/in_game_widgets.h"
#include "levels/episode1/level1/objects.h"

namespace vellaro::Level1 {
namespace {

using namespace LevelBase1;
using InGameUI::tutorialDragDown, InGameUI::tutorialDragLeft, InGameUI::tutorialDragRight, InGameUI::tutorialItem,
    InGameUI::tutorialPlaceKey;

Vector3 beside(ElementRef element, Vector3 offset) { return element->gameObject->position() + offset; }

// At the bridge, a lock's hand fades in a little after the player arrives and fades out as the lock opens. One that
// rests open shows none.
float lockHandStrength(ElementRef lock) {
    if (!isAt(camBridge) || selectedHotspot(lock, hotspots1) == 1) return 0;
    const float sinceSettingOff = LevelTime::time - cameraStack.back()->timestamp;
    return clamp01(2 * sinceSettingOff - 0.5f) * clamp01(1 - lock->current);
}

}  // namespace

void Tutorial::init() {
    *this = {};
    for (const auto& hand : {tutorialDragDown, tutorialDragLeft, tutorialDragRight, tutorialItem, tutorialPlaceKey})
        hand->object().setActive(true);
}

// Offsets are in the world, whose +x is the screen's left wherever a hand shows.
void Tutorial::update(bool keySelected) {
    const float gateHand = isAt(camTop) ? 0 : clamp01(1 - 1.4f * gate->current);
    animateTutorialObject(tutorialDragDown, beside(handle, {2, 2, 0}), {0, -4, 0}, gateHand);
    // The right lock is shown first, and the left one once the right one is open.
    const float leftHand = doorLockR->current > 0.9f ? lockHandStrength(doorLockL) : 0;
    animateTutorialObject(tutorialDragLeft, beside(fwL, {-2, 2, 0}), {4, 0, 0}, leftHand);
    animateTutorialObject(tutorialDragRight, beside(fwR, {2, 2, 0}), {-4, 0, 0}, lockHandStrength(doorLockR));
    const float keyHand = isAt(camTop) && keySelected ? key.placeKeyStrength() : 0;
    animateTutorialObjectScale(tutorialPlaceKey, beside(chestKey, {0, -0.25f, 0}), keyHand);
    key.update(keySelected);
}

void Tutorial::gateLowered() { tutorialDragDown->object().setActive(false); }

}  // namespace vellaro::Level1
