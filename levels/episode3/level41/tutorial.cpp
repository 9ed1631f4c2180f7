/*
 * Works out in every frame where each teaching hand stands and how strongly it shows, from the
 * camera's place, the gate and levers, and two remembered times that the key's hands fade in from.
 */
#include "levels/episode3/level41/tutorial.h"

#include "frontend/in_game_widgets.h"
#include "levels/episode3/level41/objects.h"

namespace vellaro::Level41 {
namespace {

using namespace LevelBase41;
using InGameUI::tutorialDragDown, InGameUI::tutorialDragLeft, InGameUI::tutorialDragRight, InGameUI::tutorialItem,
    InGameUI::tutorialPlaceKey;

// Offsets are in the world. Seen from before the bridge, the world's +x is the screen's left.
Vector3 beside(ElementRef element, Vector3 offset) { return element->gameObject->position() + offset; }

// Fades as the gate goes down: 1 at the start, 0.3 when half lowered, and gone from about 0.71,
// just past the 0.7 at which lowerGate takes over.
float gateHandStrength() { return isAt(camDoor1) ? clamp01(1 - 1.4f * doorEntrance->current) : 0; }

// One hand at a time, the left first; if the right lever was pulled before the left, the right
// hand does not show at all.
bool leverHandShows(bool right) {
    if (!isAt(camBeforeBridge)) return false;
    return right ? handleRightZoom->usable && !handleLeftZoom->usable : handleLeftZoom->usable;
}

}  // namespace

void Tutorial::init() {
    *this = {};
    for (const auto& hand : {tutorialDragDown, tutorialDragLeft, tutorialDragRight, tutorialItem, tutorialPlaceKey})
        hand->object().setActive(true);
}

void Tutorial::update(bool keySelected) {
    const float now = LevelTime::time;
    animateTutorialObject(tutorialDragDown, beside(doorEntrance, {3.5f, 3.5f, 0}), {0, -4, 0}, gateHandStrength());
    animateTutorialObject(tutorialDragLeft, beside(handleLeft, {-2, 6.35f, 0}), {4, 0, 0}, leverHandShows(false));
    animateTutorialObject(tutorialDragRight, beside(handleRight, {2, 6.35f, 0}), {-4, 0, 0}, leverHandShows(true));
    // Full a fifth of a second after the key was selected; 0.1 seconds in, it is at 0.5.
    const float keyHandStrength = isAt(camPortal) && keySelected ? clamp01(5 * (now - itemSelectedTime)) : 0;
    animateTutorialObjectScale(tutorialPlaceKey, beside(portalKeyHit, {-0.32f, -0.2f, 0}), keyHandStrength);

    if (!inventory[0]) itemInInventoryTime = now;
    if (!keySelected) itemSelectedTime = now;
    const bool slotHandShows = inventory[0] && !keySelected && isAt(camPortal);
    // The pulse swells in over the first second after the slot was filled.
    const float blink = lerp(0.0f, 0.5f + 0.5f * std::sin(6 * now), clamp01(now - itemInInventoryTime));
    tutorialItem->color = Color::white.withAlpha(slotHandShows ? blink : 0);
}

}  // namespace vellaro::Level41
