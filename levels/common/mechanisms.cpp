/*
 * Moves levers, dials and buttons, either by gliding and dragging their value or by stamping timed
 * runs.
 */
#include "levels/common/mechanisms.h"

#include "platform/core/clock.h"

namespace vellaro {

using namespace LevelBase;

void snapToHotspot(ElementRef element, const Hotspots& hotspots, float speed) {
    if (const Hotspot* nearest = pickHotspot(element, hotspots))
        moveTowardsHotspot(element, *nearest, Time::deltaTime * speed);
}

void snapWhenReleased(ElementRef element, const Hotspots& hotspots, float speed) {
    if (!element->focused) snapToHotspot(element, hotspots, speed);
}

void dragBy(InteractionEventType type, ElementRef element, float change) {
    stateOffset(element, change, type == InteractionEventType::DragEnd);
}

// A tap at 0.3 stamps the forward run again, while one at 0.7 sends the element back.
void toggle(ElementRef element, float speed) { stampNow(element, element->current < 0.5f ? speed : -speed); }

void pushIn(ElementRef button, float speed) { stampNow(button, speed); }

void springBack(ElementRef button, float speed) {
    // Called in every frame, so it acts only on an inward run that has ended and leaves one going
    // outwards alone.
    if (button->direction <= 0 || !runEnded(button)) return;
    ++button->soundSkipPlays;
    stampNow(button, -speed);
}

}  // namespace vellaro
