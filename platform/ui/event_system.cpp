/*
 * Follows one pointer and tells listeners what it does. Each step update finds the topmost widget,
 * moves the hover, and then handles press, drag and release in that order, so a press and release
 * within one step still make a click. The state between steps lives in gesture: what is hovered,
 * what is pressed, and what would take a drag. Widgets are found by walking the canvases from the
 * lowest depth up and reversing the hits.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <utility>

#include "platform/core/input.h"
#include "platform/scene/runtime.h"
#include "platform/ui/widget_tree.h"

namespace vellaro::EventSystem {
namespace {

// In canvas units. A finger that wanders less than this is still tapping.
constexpr float dragThreshold = 12;

struct Gesture {
    ObjectRef hovered, pressed, dragged;
    Vector2 last;
    // The pixels that the pointer may yet wander; below 0 once the drag has begun.
    float slack = 0;
} gesture;

std::vector<const Canvas*> canvases;
// Reused between calls to save allocations; widgetsAt returns a view of this one, so the next call
// overwrites it.
std::vector<GameObject*> hits;

template <class Listener>
Listener* asListener(Component& component) {
    // A disabled component counts as no listener, so the search in nearestWith goes on to the
    // parent.
    return component.enabled() ? dynamic_cast<Listener*>(&component) : nullptr;
}

template <class Listener>
ObjectRef nearestWith(ObjectRef object) {
    const auto listens = [](const auto& component) { return asListener<Listener>(*component) != nullptr; };
    while (object && std::ranges::none_of(object->components(), listens)) object = object->parent();
    return object;
}

// By index, because a listener may add components or destroy the object.
template <class Listener, class... Parameters, class... Arguments>
void send(ObjectRef object, void (Listener::*event)(Parameters...), const Arguments&... arguments) {
    for (size_t i = 0; object && i < object->components().size(); ++i) {
        if (Listener* listener = asListener<Listener>(*object->components()[i])) {
            Runtime::guarded([&] { (listener->*event)(arguments...); });
        }
    }
}

ObjectRef topmostAt(Vector2 pixel) { return widgetsAt(pixel).empty() ? nullptr : hits.front(); }

void hover(ObjectRef target) {
    if (target == gesture.hovered) return;
    // The new target is stored before any listener runs, so a listener does not find the old one
    // in the gesture.
    send(std::exchange(gesture.hovered, target), &PressListener::onPointerExit);
    send(target, &PressListener::onPointerEnter);
}

void press(ObjectRef widget, Vector2 pixel) {
    if (!widget) return;
    // The hover has just been brought up to date by update. The drag target is looked up
    // separately and may be another object, such as a list around a button.
    gesture.pressed = gesture.hovered;
    gesture.dragged = nearestWith<DragListener>(widget);
    // Canvas units to pixels: at a scale factor of 2 the pointer may wander 24 pixels.
    gesture.slack = dragThreshold * UiRect::of(*widget).canvas()->scaleFactor();
    send(gesture.pressed, &PressListener::onPointerDown, PointerEvent{pixel, {}});
}

void drag(const PointerEvent& event) {
    // Until the slack is used up, last stays at the press, so the distance adds up over the steps.
    // Afterwards the slack is -1 and just steps without movement are dropped.
    if (event.delta.length() <= std::max(gesture.slack, 0.0f)) return;
    if (std::exchange(gesture.slack, -1) >= 0) {
        // A different object under the press loses it here, so the release will not click it. An
        // object that takes both keeps its press and may still be clicked.
        if (gesture.pressed != gesture.dragged) send(std::exchange(gesture.pressed, {}), &PressListener::onPointerUp);
        send(gesture.dragged, &DragListener::onBeginDrag, event);
    }
    send(gesture.dragged, &DragListener::onDrag, event);
    gesture.last = event.position;
}

void release(Vector2 pixel) {
    // Cleared before the listeners are called, so that they find the gesture already over.
    const ObjectRef pressed = std::exchange(gesture.pressed, {}), dragged = std::exchange(gesture.dragged, {});
    send(pressed, &PressListener::onPointerUp);
    // Leaving the object before the release cancels the click.
    if (pressed == gesture.hovered) send(pressed, &PressListener::onClick);
    // Without a begun drag there is no end to report.
    if (gesture.slack < 0) send(dragged, &DragListener::onEndDrag, PointerEvent{pixel, {}});
}

void update() {
    const Vector2 pixel = Input::pointerPosition();
    // Nothing can come of a pointer that lies still, and most steps have one.
    if (!Input::held() && !Input::released() && pixel == gesture.last) return;

    const ObjectRef widget = topmostAt(pixel);
    hover(nearestWith<PressListener>(widget));
    if (Input::pressed()) press(widget, pixel);
    // While a drag is possible, drag itself moves last. At the press it is set here, which makes
    // the first delta zero.
    if (Input::pressed() || !gesture.dragged) gesture.last = pixel;
    if (gesture.dragged) drag({pixel, pixel - gesture.last});
    if (Input::released()) release(pixel);
}

const Runtime::Hook stepHook = Runtime::everyStep(Runtime::Phase::BeforeUpdate, update);
// The gesture's references belong to the scene, so a reset drops them.
const Runtime::Hook resetHook = Runtime::onReset([] { gesture = {}; });

}  // namespace

std::span<GameObject* const> widgetsAt(Vector2 pixel) {
    canvases.assign(Canvas::all().begin(), Canvas::all().end());
    std::ranges::sort(canvases, {}, &Canvas::depth);
    hits.clear();
    for (const Canvas* canvas : canvases) {
        if (!canvas->running()) continue;
        forEachWidget(canvas->object(), surroundingsOf(*canvas), [&](const WidgetParts& parts, Surroundings& own) {
            if (!own.catchesPointer || !own.clip.contains(pixel)) return false;
            const bool catches = parts.graphic && parts.graphic->catchesPointer;
            // The pixel is taken into the widget's own space, where its rectangle is defined.
            if (catches && own.placement.rect.contains(own.placement.localOf(pixel))) {
                hits.push_back(&parts.graphic->object());
            }
            return true;
        });
    }
    std::ranges::reverse(hits);
    return hits;
}

ObjectRef pressTargetAt(Vector2 pixel) { return nearestWith<PressListener>(topmostAt(pixel)); }

void submit(GameObject& object) {
    if (object.activeInHierarchy()) send(object, &PressListener::onClick);
}

}  // namespace vellaro::EventSystem
