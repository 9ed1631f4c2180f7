// Turns descriptions into objects. A scene is a list of objects, with an `environment` beside them; an object is
//
//     { name = "lamp", tag = "", layer = "Default", active = true,
//       position = {0, 2, 0}, rotation = {0, 90, 0}, scale = 1,
//       components = { { type = "Lamp", watts = 40, switch = "button" } },
//       child, child ... }
//
// Every field is optional. A component type announces itself in its own file:
//
//     const ComponentType lampType{"Lamp", [](GameObject& object, const Value& fields, const Links& links) {
//         Lamp& lamp = object.add<Lamp>();
//         lamp.watts = fields["watts"].number(60);
//         lamp.button = links.component<Button>(fields["switch"]);
//     }};
//
// All objects exist before the first component is added, and no behaviour is created before the last one is.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "platform/scene/game_object.h"
#include "platform/scene/value.h"

namespace vellaro {

// Finds other objects of the description that is being built.
class Links {
public:
    // By the object's own table, its name, or a path of names like "menu/close" where each is somewhere below the one
    // before. Nothing gives an absent object; a name that is not there raises FormatError.
    virtual ObjectRef object(const Value& reference) const = 0;
    List<ObjectRef> objects(const Value& references) const;

    // The component of that type on the object referred to, which is made first if it does not exist yet.
    template <class T>
    Handle<T> component(const Value& reference) const {
        const ObjectRef target = object(reference);
        if (!target) return {};
        complete(*target);
        if (const Handle<T> found = target->get<T>()) return found;
        throw FormatError(target->name + " lacks the component that it is linked for");
    }
    template <class T>
    List<Handle<T>> components(const Value& references) const {
        List<Handle<T>> found;
        for (const Value& reference : references.items()) found.push_back(component<T>(reference));
        return found;
    }

protected:
    ~Links() = default;
    virtual void complete(GameObject& object) const = 0;
};

struct ComponentType {
    using Build = void (*)(GameObject& object, const Value& fields, const Links& links);
    ComponentType(std::string_view name, Build build);
};

// For a component without settings: `const ComponentType areaType{"Area", addPlain<Area>};`
template <class T>
void addPlain(GameObject& object, const Value&, const Links&) {
    object.add<T>();
}

// For a component whose constructor takes the fields and the links.
template <class T>
void addFromFields(GameObject& object, const Value& fields, const Links& links) {
    object.add<T>(fields, links);
}

// Raises FormatError, naming the object at fault, and then leaves nothing behind.
List<ObjectRef> buildObjects(std::span<const Value> descriptions, ObjectRef parent = {});

}  // namespace vellaro
