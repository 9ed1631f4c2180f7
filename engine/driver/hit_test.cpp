/*
 * Finds the element that a ray presses. elementUnder casts a thin ray, then a ball if that found
 * nothing, lets nearestPressable choose among the hits and passes the choice through forwarded.
 * syncHitObject stores the result in hitObject, and syncFocusedState copies hitObject and
 * focusObject into flags on the elements, so it has to run after either has changed.
 */
#include <algorithm>
#include <array>

#include "engine/camera_stack.h"
#include "engine/driver/element_steps.h"
#include "engine/driver/pointer_steps.h"
#include "platform/physics/physics.h"

namespace vellaro::CameraControls {
namespace {

// Both casts share this buffer, so hits have to be used up before the next cast.
std::array<RaycastHit, 100> sharedHits;

// Scenery and whatever cannot be pressed from here stop nothing: the press goes on to what lies behind.
ElementRef nearestPressable(std::span<const RaycastHit> hits) {
    ElementRef nearest;
    float nearestDistance = infinity;
    for (const RaycastHit& hit : hits) {
        const ElementRef element = elementOf(hit.collider->object());
        if (hit.distance >= nearestDistance || !canBePressed(element)) continue;
        nearest = element;
        nearestDistance = hit.distance;
    }
    return nearest;
}

ElementRef forwarded(ElementRef element) {
    if (!element || element->forwardId.empty()) return element;
    const auto named = std::ranges::find(elements, element->forwardId, &Element::shortName);
    // A hidden or unusable target leaves the press with the first element; the target's own
    // forwardId is not followed.
    return named != elements.end() && (*named)->usable && (*named)->visible ? *named : element;
}

}  // namespace

bool canBePressed(ElementRef element) {
    if (!element || !element->usable || !element->visible || cameraStack.empty()) return false;
    const List<int>& inView = getCurrentCamera()->instance->groups;
    // One shared group is enough: {2, 5} matches a view of {5, 9}. An element without groups
    // cannot be pressed.
    return std::ranges::any_of(element->instance->groups, [&](int group) { return contains(inView, group); });
}

ElementRef elementUnder(const Ray& ray) {
    static const LayerMask scene = LayerMask::allBut({"ItemSlot", "Item"});
    ElementRef found = nearestPressable(Physics::raycastAll(ray, sharedHits, infinity, scene));
    // Tried second, so that an exact hit wins over a nearer element just beside the ray.
    if (!found) found = nearestPressable(Physics::sphereCastAll(ray, touchRadius, sharedHits, infinity, scene));
    return forwarded(found);
}

void syncHitObject(const Ray& ray) { hitObject = elementUnder(ray); }

void syncFocusedState() {
    const Element* focus = focusObject.get();
    const Element* hit = hitObject.get();
    for (const ElementRef& handle : elements) {
        Element& element = *handle;
        element.focused = &element == focus;
        element.hit = &element == hit;
    }
}

}  // namespace vellaro::CameraControls
