/*
 * One loop ties together the window's events, the game's steps and the drawing. Wall time goes to
 * the Pacer, which says how many steps are due; those run first, and then a single frame shows the
 * result. Signals only set a flag that the loop reads, so the shutdown runs as ordinary code and
 * not inside a handler.
 */
#include "platform/desktop/main_loop.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "platform/audio/audio_device.h"
#include "platform/desktop/pacer.h"
#include "platform/desktop/window.h"
#include "platform/render/renderer.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/ui/panels.h"

namespace vellaro {
namespace {

using namespace std::chrono_literals;
using WallClock = std::chrono::steady_clock;

volatile std::sig_atomic_t signalled = 0;

void handleEndingSignals(void (*handler)(int)) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, handler);
}

bool gameIsOver() { return Runtime::quitRequested() || !Scenes::failure().empty(); }

void takeSteps(int count) {
    // A step may end the game, and the steps still due are then dropped.
    for (int i = 0; i < count && !gameIsOver(); ++i) {
        Runtime::step();
        Panels::run();
    }
}

}  // namespace

bool runMainLoop(Window& window) {
    signalled = 0;
    handleEndingSignals([](int) { signalled = 1; });
    Pacer pacer;
    bool paused = false;
    auto before = WallClock::now();
    while (!signalled && !window.closeRequested() && !gameIsOver()) {
        window.takeEvents();
        if (paused != window.away()) {
            paused = !paused;
            Runtime::pause(paused);
            Audio::setPaused(paused);
        }
        const auto now = WallClock::now();
        // The clock is read while paused too, so time spent away is not owed afterwards.
        const std::chrono::duration<double> elapsed = now - std::exchange(before, now);
        const int steps = paused ? 0 : pacer.stepsFor(elapsed.count());
        if (steps == 0) {
            std::this_thread::sleep_for(paused ? 30ms : 1ms);
            continue;
        }
        takeSteps(steps);
        Runtime::guarded(Renderer::drawFrame);
        window.present();
    }
    // The handlers stay until the shutdown is done, so a second such signal cannot cut it short.
    Runtime::shutDown();
    handleEndingSignals(SIG_DFL);
    return Scenes::failure().empty();
}

}  // namespace vellaro
