/*
 * Shows and hides the four teaching hands by giving each a strength from 0 to 1 in every update.
 * Where the player stands, how far the door or lever has moved and what is selected decide that
 * strength. The script also switches the first two off for good once their lesson is done. Two
 * stored times let the key hands fade in gently.
 */
#include "levels/episode4/level111/tutorial.h"

#include "frontend/in_game_widgets.h"
#include "levels/episode4/level111/objects.h"

namespace vellaro::Level111 {
namespace {

using namespace LevelBase111;
using InGameUI::tutorialDragDown, InGameUI::tutorialDragRight, InGameUI::tutorialItem, InGameUI::tutorialPlaceKey;

Vector3 beside(ElementRef element, Vector3 offset) { return element->gameObject->position() + offset; }

// Fades as the door opens: 1 when shut, 0.3 at half way, and 0 from about 0.71 on.
float doorHandStrength() { return isAt(camDoor1) ? clamp01(1 - 1.4f * firstDoor->current) : 0; }

// A lever that fired in mid-drag rests short of its end, and a restore brings the hand back: the pillar knows better.
float leverHandStrength() {
    if (!isAt(camPuzzle1) || selectedHotspot(handle, hotspots1) == 1 || wasStamped(puzzle1Pillar)) return 0;
    // Counted from the time stamp of the camera on top, which the test above has found to be
    // camPuzzle1. The hand stays hidden for the first 0.25 and is at full strength from 0.75.
    const float sinceSettingOff = LevelTime::time - cameraStack.back()->timestamp;
    return clamp01(2 * sinceSettingOff - 0.5f) * clamp01(1 - handle->current);
}

}  // namespace

void Tutorial::init() {
    *this = {};
    for (const auto& hand : {tutorialDragDown, tutorialDragRight, tutorialItem, tutorialPlaceKey}) {
        hand->object().setActive(true);
    }
    GameObject& doorHand = tutorialDragDown->object();
    doorHand.setLocalRotation(doorHand.localRotation() * Quaternion::euler(180, 0, 0));
}

void Tutorial::update(bool keySelected) {
    const float now = LevelTime::time;
    animateTutorialObject(tutorialDragDown, beside(handleDoor, {0, 2, 0}), {0, 4, 0}, doorHandStrength());
    animateTutorialObject(tutorialDragRight, beside(handle, {2, 6.35f, 0}), {-4, 0, 0}, leverHandStrength());
    const float keyHandStrength = isAt(camPortal) && keySelected ? clamp01(5 * (now - itemSelectedTime)) : 0;
    animateTutorialObjectScale(tutorialPlaceKey, beside(portalKeyTarget, {0, -0.25f, 0}), keyHandStrength);

    // Each time keeps moving up to now while its condition fails, so that now minus the time is
    // how long the condition has held.
    if (!inventory[0]) itemInInventoryTime = now;
    if (!keySelected) itemSelectedTime = now;
    // The sine swings between 0 and 1, and the second factor brings it in over the first unit of
    // time after an item arrives.
    const float blink = (0.5f + 0.5f * std::sin(6 * now)) * clamp01(now - itemInInventoryTime);
    tutorialItem->color = Color::white.withAlpha(inventory[0] && !keySelected ? blink : 0);
}

// A door let go at 0.46 would still leave its hand a strength of about 0.36, so the hand is
// switched off outright.
void Tutorial::doorOpened() { tutorialDragDown->object().setActive(false); }

void Tutorial::leverPulled() { tutorialDragRight->object().setActive(false); }

}  // namespace vellaro::Level111
