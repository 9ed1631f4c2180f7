/*
 * Loads scenes by name and keeps the descriptions of resources. Requests are only noted in
 * `state`; performLoads() carries them out at one point of the step, first the single load and
 * then the additive ones. Each description comes from LuaCatalog and goes to buildObjects(). An
 * error ends the loads of that step and is kept as text for failure().
 */
#include "platform/scene/scenes.h"

#include <malloc.h>

#include <map>
#include <utility>

#include "platform/scene/description.h"
#include "platform/scene/environment.h"
#include "platform/scene/lua_catalog.h"
#include "platform/scene/runtime.h"

namespace vellaro {
namespace {

struct Listener {
    Handle<Behaviour> owner;
    std::function<void(const std::string&)> call;
};

struct State {
    std::string active, requested, failure;
    List<std::string> loaded, requestedAdditive;
    List<Listener> listeners;
    std::map<std::string, SharedValue, std::less<>> resources;
} state;
// Kept outside `state`, which a reset replaces whole.
int loads = 0;

const Runtime::Hook resetHook = Runtime::onReset([] {
    state = {};
    Environment::current = {};
});

SharedValue describeScene(const std::string& name) {
    SharedValue scene = LuaCatalog::ask("scene", name);
    if (!*scene) throw FormatError("There is no scene named \"" + name + "\"");
    return scene;
}

void unloadEverything() {
    // Walks a copy, because destroying a root changes the list of roots.
    for (GameObject* root : List<GameObject*>(GameObject::roots())) {
        if (!root->survivesLoads) root->destroy();
    }
    // Now, so that two levels are never in memory together.
    GameObject::collectDestroyed();
    state.loaded.clear();
    // Additive requests made before a single load are dropped with the old scene. Those made while
    // the new one is built come later and are kept.
    state.requestedAdditive.clear();
}

void loadSingle(const std::string& name) {
    // Described first: a scene file with an error leaves the old scene standing.
    const SharedValue scene = describeScene(name);
    unloadEverything();
    // Counted only once the description is there, so a missing scene does not look like a change.
    ++loads;
    state.active = name;
    state.loaded.push_back(name);
    Environment::current = Environment::from((*scene)["environment"]);
    buildObjects(scene->items());
    // What the old scene held and the new one did not take up goes back to the system.
    malloc_trim(0);

    std::erase_if(state.listeners, [](const Listener& listener) { return !listener.owner; });
    // Calls from a copy, so a listener may register another one meanwhile; the new one is first
    // called at the next single load.
    for (const Listener& listener : List<Listener>(state.listeners)) listener.call(name);
}

void loadRequestedAdditive() {
    // Looks at the list again each time, since building one scene may ask for another.
    while (!state.requestedAdditive.empty()) {
        const std::string name = state.requestedAdditive.front();
        state.requestedAdditive.removeAt(0);
        state.loaded.push_back(name);
        buildObjects(describeScene(name)->items());
    }
}

}  // namespace

bool Scenes::exists(std::string_view name) { return LuaCatalog::ask("hasScene", name)->flag(); }

void Scenes::load(std::string name) { state.requested = std::move(name); }

void Scenes::describeAhead(std::string name) { LuaCatalog::askAhead("scene", std::move(name)); }

void Scenes::loadAdditive(std::string name) { state.requestedAdditive.push_back(std::move(name)); }

bool Scenes::loadPending() { return !state.requested.empty(); }

bool Scenes::isLoaded(std::string_view name) {
    return contains(state.loaded, name) || contains(state.requestedAdditive, name);
}

const std::string& Scenes::active() { return state.active; }

int Scenes::loadCount() { return loads; }

const std::string& Scenes::failure() { return state.failure; }

void Scenes::onActiveChanged(Behaviour& owner, std::function<void(const std::string&)> listener) {
    state.listeners.push_back({owner, std::move(listener)});
}

void Scenes::performLoads() {
    // Leaves failure() as it is: the message stands until the next load is tried.
    if (state.requested.empty() && state.requestedAdditive.empty()) return;
    state.failure.clear();
    try {
        // The request is emptied before the load begins. A failed load is therefore not tried
        // again in each step, and a request made during the load waits for the next one.
        if (!state.requested.empty()) loadSingle(std::exchange(state.requested, {}));
        loadRequestedAdditive();
    } catch (const GameError& error) {
        state.failure = error.what();
        Runtime::report(error);
    }
}

const SharedValue& Resources::describe(std::string_view name) {
    auto entry = state.resources.find(name);
    // An empty answer is kept too, so a missing name is asked for once. References to map entries
    // stay valid when others are added, but not after a reset, which empties the map.
    if (entry == state.resources.end()) entry = state.resources.emplace(name, LuaCatalog::ask("resource", name)).first;
    return entry->second;
}

ObjectRef Resources::instantiate(std::string_view name, ObjectRef parent) {
    const Value& description = *describe(name);
    // buildObjects() takes a run of descriptions, so the single one is passed as a run of length 1
    // and its only root returned.
    return description ? buildObjects({&description, 1}, parent).front() : ObjectRef{};
}

}  // namespace vellaro
