#include "levels/common/mechanisms.h"

#include "platform/core/clock.h"

namespace vellaro {

using namespace LevelBase;

namespace {

int indexWith(const Elements& list, bool Element::*flag) {
    for (int i = 0; i < list.size(); ++i) {
        if ((*list[i]).*flag) return i;
    }
    return -1;
}

}  // namespace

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

void toggle(ElementRef element, float speed) { stampNow(element, element->current < 0.5f ? speed : -speed); }

int focusedIndex(const Elements& list) { return indexWith(list, &Element::focused); }

int hitIndex(const Elements& list) { return indexWith(list, &Element::hit); }

void setUsable(const Elements& list, bool usable) {
    for (const ElementRef& element : list) element->usable = usable;
}

void setVisible(const Elements& list, bool visible) {
    for (const ElementRef& element : list) element->visible = visible;
}

}  // namespace vellaro
