// Scenes and resources by name. content/catalog.lua knows which file describes which; see description.h for the form.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/game_object.h"
#include "platform/scene/value.h"

namespace vellaro::Scenes {

bool exists(std::string_view name);
// Replaces all that is loaded, before the next step. The last request of a frame wins.
void load(std::string name);
// Begins to read a scene's description on another thread, for a load that comes soon: the first scene of the process,
// while the window opens.
void describeAhead(std::string name);
// Adds to what is loaded: before any start when asked for during a load, otherwise before the next step.
void loadAdditive(std::string name);
// A single load has been asked for and will happen before the next step.
bool loadPending();
// True from the request on for an additive scene.
bool isLoaded(std::string_view name);
// The scene of the last single load; "" before the first.
const std::string& active();
// Single loads so far in this process, which no reset clears: when it changes, another scene stands.
int loadCount();
// Why the last load failed, with file and line; "" when it did not. A failed load is also a caught error.
const std::string& failure();
// Called with the new name after each single load, before any start, for as long as the owner lives.
void onActiveChanged(Behaviour& owner, std::function<void(const std::string&)> listener);

// For Runtime.
void performLoads();

}  // namespace vellaro::Scenes

namespace vellaro::Resources {

// The description that the catalog keeps under that name, read once; nothing when there is none.
const SharedValue& describe(std::string_view name);
// Builds the resource's object; absent when there is no such resource.
ObjectRef instantiate(std::string_view name, ObjectRef parent = {});

}  // namespace vellaro::Resources
