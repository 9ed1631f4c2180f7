// Brings the pointer to the widgets, once a step and before any behaviour's update.
//
// An event goes to the topmost widget under the pointer or, when that has no listener of the kind, to the nearest
// object above it that has; there every running listener gets it. A component listens by deriving from these too.
#pragma once

#include <span>

#include "platform/scene/game_object.h"

namespace vellaro {

// In pixels.
struct PointerEvent {
    Vector2 position;
    // Since the last step; in the first step of a drag, since the press.
    Vector2 delta;
};

class PressListener {
public:
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}
    virtual void onPointerDown(const PointerEvent&) {}
    // At the release, or when something above it takes the press over as a drag.
    virtual void onPointerUp() {}
    // Pressed and released on it.
    virtual void onClick() {}

protected:
    ~PressListener() = default;
};

class DragListener {
public:
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

namespace EventSystem {

// Every object whose graphic catches the pointer at that pixel, topmost first. Good until the next call.
std::span<GameObject* const> widgetsAt(Vector2 pixel);
// The object whose listeners would get a press at that pixel; absent when there is none.
ObjectRef pressTargetAt(Vector2 pixel);
// Clicks the object without a pointer.
void submit(GameObject& object);

}  // namespace EventSystem
}  // namespace vellaro
