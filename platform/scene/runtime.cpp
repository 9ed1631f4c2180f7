/*
 * Drives the game one fixed step at a time and takes it back to a fresh start. step() calls the
 * other systems in a set order, with hooks from everyStep() around the updates, and frees
 * destroyed objects last. Errors that hooks raise go through guarded() to report(), which counts
 * and logs them.
 */
#include "platform/scene/runtime.h"

#include "platform/core/clock.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/scenes.h"

namespace vellaro::Runtime {
namespace {

using Functions = std::vector<void (*)()>;

struct Hooks {
    Functions beforeUpdate, afterUpdate, reset;
};

// Made on first use, because hooks are added while statics are initialised.
Hooks& hooks() {
    static Hooks all;
    return all;
}

int errorCount = 0;
bool quitting = false;

void run(const Functions& functions) {
    // Guarded one by one, so a GameError in one function does not keep the rest from running.
    for (const auto function : functions) guarded(function);
}

void freeDestroyed() {
    LifeCycle::forgetDestroyed();
    GameObject::collectDestroyed();
}

// Asks for the first root afresh each time, so roots that appear during the destruction go too.
void destroyEverything() {
    while (!GameObject::roots().empty()) GameObject::roots().front()->destroy();
    freeDestroyed();
}

}  // namespace

void step() {
    // Comes before the routines: one that waits a single frame in step 7 is due at frame 8 and
    // resumes in the next step.
    ++Time::frameCount;
    Input::beginStep();
    Scenes::performLoads();
    LifeCycle::start();
    run(hooks().beforeUpdate);
    LifeCycle::update();
    LifeCycle::resumeRoutines();
    LifeCycle::lateUpdate();
    run(hooks().afterUpdate);
    freeDestroyed();
}

void drawGui() { LifeCycle::gui(); }

void pause(bool paused) { LifeCycle::pause(paused); }

void shutDown() {
    LifeCycle::pause(true);
    LifeCycle::quit();
    destroyEverything();
}

void reset(uint64_t seed) {
    destroyEverything();
    run(hooks().reset);
    Input::reset();
    Random::seedAll(seed);
    Time::frameCount = 0;
    // Cleared after the hooks have run, so errors raised during the reset are not counted either.
    errorCount = 0;
    quitting = false;
}

void requestQuit() { quitting = true; }

bool quitRequested() { return quitting; }

// The empty result exists so that a constant at namespace scope can make the call while statics
// are initialised.
Hook everyStep(Phase phase, void (*function)()) {
    (phase == Phase::BeforeUpdate ? hooks().beforeUpdate : hooks().afterUpdate).push_back(function);
    return {};
}

Hook onReset(void (*function)()) {
    hooks().reset.push_back(function);
    return {};
}

int caughtErrors() { return errorCount; }

void report(const GameError& error) {
    ++errorCount;
    Log::error("{}", error.what());
}

}  // namespace vellaro::Runtime
