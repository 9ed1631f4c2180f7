// Buttons, toggles and sliders. Each needs a graphic that catches the pointer, on its object or below it, and ignores
// the pointer while it is disabled. See handler.h for how a scene binds them.
#pragma once

#include "platform/ui/event_system.h"
#include "platform/ui/handler.h"

namespace vellaro {

// { type = "Button", onClick = handler, pushes = true }
class Button final : public Copied<Button>, public PressListener {
public:
    UiAction action;
    // Gives way under the finger.
    bool pushes = true;

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp() override;
    void onClick() override;
};

// { type = "Toggle", on = false, onChange = handler }
class Toggle final : public Copied<Toggle>, public PressListener {
public:
    UiAction onChange;

    bool isOn() const { return on_; }
    // Calls onChange when this changes it.
    void setOn(bool on);

    void onClick() override { setOn(!on_); }

private:
    bool on_ = false;
};

// The knob is anchored along its parent's rectangle, which is the track.
// { type = "Slider", knob = link, value = 0, vertical = false, reversed = false, onChange = handler }
class Slider final : public Component, public PressListener, public DragListener {
public:
    UiAction onChange;
    ObjectRef knob;
    // The value rises to the right, or upwards, unless it is reversed.
    bool vertical = false;
    bool reversed = false;

    // From 0 to 1.
    float value() const { return value_; }
    // Calls onChange when this changes it.
    void setValue(float value);

    void onPointerDown(const PointerEvent& event) override { follow(event.position); }
    void onDrag(const PointerEvent& event) override { follow(event.position); }

private:
    void follow(Vector2 pixel);

    float value_ = 0;
};

}  // namespace vellaro
