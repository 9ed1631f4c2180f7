/*
 * Decides when each behaviour gets its callbacks. refresh compares the stage a behaviour has
 * reached with the state it should be in and calls what lies between; retire winds that stage
 * back. Behaviours enter `created` in the order of their creation, and the passes walk that list
 * by index. Destroyed ones stay in it as empty handles, which the passes skip, until
 * forgetDestroyed removes them.
 */
#include "platform/scene/life_cycle.h"

#include <utility>

#include "platform/scene/game_object.h"
#include "platform/scene/routine.h"
#include "platform/scene/runtime.h"

namespace vellaro {
namespace {

using Runtime::guarded;

struct OwnedRoutine {
    Handle<Behaviour> owner;
    Routine routine;
};

std::vector<Handle<Behaviour>> created;
std::vector<Handle<Behaviour>> awaitingCreation;
// Each entry has an allocation of its own, so a routine that starts another while it runs is not
// moved when the vector grows.
std::vector<std::unique_ptr<OwnedRoutine>> routines;
int constructions = 0;

}  // namespace

void Behaviour::refresh() { LifeCycle::refresh(*this); }

void Behaviour::retire() { LifeCycle::retire(*this); }

void Behaviour::startRoutine(Routine routine) {
    Routine& started = routines.emplace_back(new OwnedRoutine{this, std::move(routine)})->routine;
    guarded([&] { started.resume(); });
}

LifeCycle::Construction::Construction() { ++constructions; }

LifeCycle::Construction::~Construction() {
    if (--constructions > 0) return;
    const auto waiting = std::exchange(awaitingCreation, {});
    // A tree that an error left half made is about to be destroyed: nothing in it may come to life.
    if (std::uncaught_exceptions() > 0) return;
    for (const Handle<Behaviour>& behaviour : waiting) {
        if (behaviour) refresh(*behaviour);
    }
}

void LifeCycle::refresh(Behaviour& behaviour) {
    Behaviour::Stage& stage = behaviour.stage_;
    if (!stage.created) {
        if (constructions > 0) return awaitingCreation.push_back(behaviour);
        if (!behaviour.object().activeInHierarchy()) return;
        stage.created = true;
        created.push_back(behaviour);
        guarded([&] { behaviour.onCreate(); });
    }
    // onCreate may have destroyed its own object, and retire has then cleared `created`.
    if (!stage.created || stage.enabled == behaviour.running()) return;
    // Flipped before the callback: an onEnable that disables its own behaviour comes back here,
    // finds true against false, and gets its onDisable.
    stage.enabled = !stage.enabled;
    guarded([&] { stage.enabled ? behaviour.onEnable() : behaviour.onDisable(); });
}

void LifeCycle::retire(Behaviour& behaviour) {
    if (std::exchange(behaviour.stage_.enabled, false)) guarded([&] { behaviour.onDisable(); });
    if (std::exchange(behaviour.stage_.created, false)) guarded([&] { behaviour.onDestroy(); });
}

// By index, here and in start: a callback may create more behaviours.
template <class Call>
void LifeCycle::forEachStarted(Call call) {
    for (size_t i = 0; i < created.size(); ++i) {
        Behaviour* behaviour = created[i].get();
        if (behaviour && behaviour->stage_.started && behaviour->stage_.enabled) guarded([&] { call(*behaviour); });
    }
}

void LifeCycle::start() {
    for (size_t i = 0; i < created.size(); ++i) {
        Behaviour* behaviour = created[i].get();
        // A disabled behaviour waits for a later pass. One that an onStart creates joins the end
        // of the list and, if enabled, is started in this same pass.
        if (!behaviour || behaviour->stage_.started || !behaviour->stage_.enabled) continue;
        behaviour->stage_.started = true;
        guarded([&] { behaviour->onStart(); });
    }
}

void LifeCycle::update() {
    forEachStarted([](Behaviour& behaviour) { behaviour.onUpdate(); });
}

void LifeCycle::lateUpdate() {
    forEachStarted([](Behaviour& behaviour) { behaviour.onLateUpdate(); });
}

void LifeCycle::gui() {
    forEachStarted([](Behaviour& behaviour) { behaviour.onGui(); });
}

void LifeCycle::pause(bool paused) {
    forEachStarted([=](Behaviour& behaviour) { behaviour.onPause(paused); });
}

void LifeCycle::quit() {
    forEachStarted([](Behaviour& behaviour) { behaviour.onQuit(); });
}

void LifeCycle::resumeRoutines() {
    for (size_t i = 0; i < routines.size(); ++i) {
        OwnedRoutine& entry = *routines[i];
        // Only the owner's existence counts: its routines go on while it is disabled.
        if (entry.owner) guarded([&] { entry.routine.resume(); });
    }
}

void LifeCycle::forgetDestroyed() {
    // Not for use inside a pass: it shifts the entries that the loops count by, and frees
    // routines.
    std::erase_if(created, [](const Handle<Behaviour>& behaviour) { return !behaviour; });
    std::erase_if(routines, [](const auto& entry) { return !entry->owner || entry->routine.done(); });
}

}  // namespace vellaro
