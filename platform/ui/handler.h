// How a scene names the code that answers a widget. The code announces its handlers in its own file:
//
//     const Handler handlers[] = {{"Lamp.toggle", &Lamp::toggle}, {"Lamp.dim", &Lamp::dim}, {"quit", quit}};
//
// and the scene says `onClick = "Lamp.toggle"`, or with a number `onClick = {"Lamp.dim", 3}`. A member function is
// called on the nearest such component at or above the widget, or else on the first active one in the scene.
#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/game_object.h"
#include "platform/scene/value.h"

namespace vellaro {

// What a widget does, given the widget's object. It may be empty.
using UiAction = std::function<void(GameObject& sender)>;

// Empty for nothing. Raises FormatError for a name that nobody has announced.
UiAction actionFrom(const Value& binding);

class Handler {
public:
    using Call = std::function<void(GameObject& sender, int number)>;

    Handler(std::string_view name, Call call);
    Handler(std::string_view name, void (*function)()) : Handler(name, [=](GameObject&, int) { function(); }) {}
    Handler(std::string_view name, void (*function)(int)) : Handler(name, [=](GameObject&, int n) { function(n); }) {}
    template <class T>
    Handler(std::string_view name, void (T::*member)())
        : Handler(name, [=](GameObject& sender, int) { (receiver<T>(sender).*member)(); }) {}
    template <class T>
    Handler(std::string_view name, void (T::*member)(int))
        : Handler(name, [=](GameObject& sender, int n) { (receiver<T>(sender).*member)(n); }) {}
    template <class T>
    Handler(std::string_view name, void (T::*member)(GameObject&))
        : Handler(name, [=](GameObject& sender, int) { (receiver<T>(sender).*member)(sender); }) {}

private:
    template <class T>
    static T& receiver(GameObject& sender) {
        for (ObjectRef object = sender; object; object = object->parent()) {
            if (const Handle<T> found = object->get<T>()) return *found;
        }
        return *findComponent<T>();
    }
};

}  // namespace vellaro
