/*
 * Builds the three controls from scene descriptions and turns pointer events into state changes
 * and actions. The event system calls the listener methods; a button passes a click straight on,
 * while a toggle and a slider route input through setOn and setValue, which store the new state
 * before they report it. A slider's pixel position becomes a fraction of its track, and setValue
 * moves the knob to match.
 */
#include "platform/ui/controls.h"

#include <utility>

#include "platform/scene/description.h"
#include "platform/ui/ui_rect.h"

namespace vellaro {
namespace {

const ComponentType buttonType{"Button", [](GameObject& object, const Value& fields, const Links&) {
                                   Button& button = object.add<Button>();
                                   button.action = actionFrom(fields["onClick"]);
                                   button.pushes = fields["pushes"].flag(true);
                               }};

const ComponentType toggleType{"Toggle", [](GameObject& object, const Value& fields, const Links&) {
                                   Toggle& toggle = object.add<Toggle>();
                                   // Set before onChange is bound, so that building the scene
                                   // calls no handler.
                                   toggle.setOn(fields["on"].flag());
                                   toggle.onChange = actionFrom(fields["onChange"]);
                               }};

const ComponentType sliderType{"Slider", [](GameObject& object, const Value& fields, const Links& links) {
                                   Slider& slider = object.add<Slider>();
                                   slider.knob = links.component<UiRect>(fields["knob"])->object();
                                   slider.vertical = fields["vertical"].flag();
                                   slider.reversed = fields["reversed"].flag();
                                   // Needs the knob and both directions in place, because setValue
                                   // moves the knob at once. The handler is bound afterwards and
                                   // so misses this first value.
                                   slider.setValue(fields["value"].number(0));
                                   slider.onChange = actionFrom(fields["onChange"]);
                               }};

}  // namespace

void Button::onPointerDown(const PointerEvent&) { UiRect::of(object()).pushedIn = pushes; }

void Button::onPointerUp() { UiRect::of(object()).pushedIn = false; }

void Button::onClick() {
    if (action) action(object());
}

void Toggle::setOn(bool on) {
    // The exchange stores the new state first, so a handler that reads isOn sees it, and one that
    // sets the same state again ends there.
    if (std::exchange(on_, on) != on && onChange) onChange(object());
}

void Slider::setValue(float value) {
    const float before = std::exchange(value_, clamp01(value));
    // Reversed, a value of 0.25 puts the knob at 0.75 of the track; follow undoes this with the
    // same subtraction.
    const float along = reversed ? 1 - value_ : value_;
    UiRect& rect = UiRect::of(*knob);
    rect.anchorMin = rect.anchorMax = vertical ? Vector2{0.5f, along} : Vector2{along, 0.5f};
    if (value_ != before && onChange) onChange(object());
}

void Slider::follow(Vector2 pixel) {
    const Placement track = UiRect::of(*knob->parent()).placement();
    const Vector2 point = track.localOf(pixel), low = track.rect.min(), high = track.rect.max();
    const float along = vertical ? inverseLerp(low.y, high.y, point.y) : inverseLerp(low.x, high.x, point.x);
    setValue(reversed ? 1 - along : along);
}

}  // namespace vellaro
