/*
 * Turns descriptions into trees of objects in two passes: first every object is created, named and
 * placed, then each gets its components. By the second pass all of them exist, so a component's
 * builder can link to any, even one described later. Component types announce themselves by name
 * in a table, where the second pass looks up their builders. If a GameError escapes, the roots
 * made so far are destroyed and the error is passed on.
 */
#include "platform/scene/description.h"

#include <fmt/core.h>

#include <map>
#include <unordered_map>

#include "platform/scene/life_cycle.h"

namespace vellaro {
namespace {

// Made on first use, because types are announced while statics are initialised.
auto& componentTypes() {
    static std::map<std::string, ComponentType::Build, std::less<>> types;
    return types;
}

// Runs the work, and says in any error which object it was done for and where that is written.
template <class Work>
void onBehalfOf(const Value& description, Work work) {
    try {
        work();
    } catch (const FormatError& error) {
        const std::string source = description["source"].text("");
        // Gives "hall: Door: message", or "Door: message" where no source is written.
        throw FormatError(
            fmt::format("{}{}{}: {}", source, source.empty() ? "" : ": ", description["name"].text("?"), error.what()));
    }
}

class Builder final : public Links {
public:
    List<ObjectRef> roots;

    void build(std::span<const Value> descriptions, ObjectRef parent) {
        const LifeCycle::Construction construction;
        for (const Value& description : descriptions) {
            // Listed before it is shaped, so that a failure halfway leaves it among the roots to
            // destroy.
            roots.push_back(GameObject::create("", parent));
            shape(*roots.back(), description);
        }
        for (GameObject* object : inOrder_) complete(*object);
    }

    ObjectRef object(const Value& reference) const override {
        if (!reference) return {};
        if (reference.isTable()) {
            // Found by the table's address, not by its contents, so a link to an equal copy is
            // refused.
            const auto found = byTable_.find(reference.table());
            if (found == byTable_.end()) throw FormatError("a link leads out of the scene");
            return found->second;
        }
        const ObjectRef found = follow(reference.text());
        if (!found) throw FormatError("there is no object \"" + reference.text() + "\"");
        return found;
    }

private:
    void shape(GameObject& object, const Value& description) {
        onBehalfOf(description, [&] {
            object.name = description["name"].text("");
            object.tag = description["tag"].text("");
            if (const Value& layer = description["layer"]) object.layer = Layer::named(layer.text());
            object.setLocalPosition(description["position"].vector3());
            object.setLocalRotation(description["rotation"].rotation());
            object.setLocalScale(description["scale"].vector3(Vector3::one));
            object.setActive(description["active"].flag(true));
        });
        inOrder_.push_back(&object);
        byTable_.emplace(description.table(), &object);
        // Points into the descriptions, which must stay in place until the object is completed.
        incomplete_.emplace(&object, &description);
        // Outside onBehalfOf, so that an error in a child names that child and not every object
        // above it too.
        for (const Value& child : description.items()) shape(GameObject::create("", object), child);
    }

    void complete(GameObject& object) const override {
        // Taken out before the builders run, so that a second request for the same object, even
        // one made by its own builders, returns at once and no component is added twice.
        const auto entry = incomplete_.extract(&object);
        if (entry.empty()) return;
        const Value& description = *entry.mapped();
        onBehalfOf(description, [&] {
            for (const Value& fields : description["components"].items()) {
                const std::string& name = fields["type"].text();
                const auto type = componentTypes().find(name);
                if (type == componentTypes().end()) throw FormatError("there is no component type \"" + name + "\"");
                type->second(object, fields, *this);
            }
        });
    }

    ObjectRef follow(std::string_view path) const {
        const size_t slash = path.rfind('/');
        if (slash != path.npos) {
            // For "Hall/Door/Lamp" this finds "Hall/Door" in the same way, and then the lamp is
            // sought below it.
            const ObjectRef above = follow(path.substr(0, slash));
            return above ? above->descendant(path.substr(slash + 1)) : ObjectRef{};
        }
        // Among equal names the first described wins, and parents come before their children.
        for (GameObject* candidate : inOrder_) {
            if (candidate->name == path) return candidate;
        }
        return {};
    }

    std::vector<GameObject*> inOrder_;
    std::unordered_map<const Value::Table*, GameObject*> byTable_;
    mutable std::unordered_map<GameObject*, const Value*> incomplete_;
};

}  // namespace

List<ObjectRef> Links::objects(const Value& references) const {
    List<ObjectRef> found;
    for (const Value& reference : references.items()) found.push_back(object(reference));
    return found;
}

// A name announced twice keeps its first builder, since emplace leaves an existing entry alone.
ComponentType::ComponentType(std::string_view name, Build build) { componentTypes().emplace(name, build); }

List<ObjectRef> buildObjects(std::span<const Value> descriptions, ObjectRef parent) {
    Builder builder;
    try {
        builder.build(descriptions, parent);
    } catch (const GameError&) {
        for (const ObjectRef& root : builder.roots) root->destroy();
        throw;
    }
    return builder.roots;
}

}  // namespace vellaro
