// The frame loop. A window calls step() as often as the wall clock asks; tests and tools as fast as they can.
#pragma once

#include <cstdint>

#include "platform/core/error.h"

namespace vellaro::Runtime {

// One fixed step, in this order: the clock, input, scene loads, starts, Phase::BeforeUpdate, updates, routines, late
// updates, Phase::AfterUpdate, and the freeing of what was destroyed.
void step();
// Lets the behaviours draw their immediate-mode panels.
void drawGui();
// These three are called between steps.
void pause(bool paused);
// A pause, then the quit callbacks, then the end of every object.
void shutDown();
// As in a new process: no objects, no pending input, the clock at 0, and every onReset function called.
void reset(uint64_t seed = 1);

// The game asks to end; the owner of the loop decides when.
void requestQuit();
bool quitRequested();

enum class Phase { BeforeUpdate, AfterUpdate };

// For systems that are not behaviours, from their own file: `const Runtime::Hook hook = Runtime::onReset(forget);`
struct Hook {};
Hook everyStep(Phase phase, void (*function)());
Hook onReset(void (*function)());

// Errors that callbacks raised since the last reset. The game survives them; tests and walkthroughs do not.
int caughtErrors();
void report(const GameError& error);

template <class Callback>
void guarded(Callback&& callback) {
    try {
        callback();
    } catch (const GameError& error) {
        report(error);
    }
}

}  // namespace vellaro::Runtime
