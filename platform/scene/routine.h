// Functions that wait for later frames:
//
//     Routine blink(ObjectRef lamp) {
//         lamp->setActive(true);
//         co_await waitSeconds(0.5f);
//         lamp->setActive(false);
//     }
//     startRoutine(blink(lamp));
//
// Take arguments by value: the caller's are gone when the routine resumes.
#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "platform/core/clock.h"

namespace vellaro {

class Routine {
public:
    struct promise_type {
        int64_t wakeFrame = 0;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    struct Wait {
        int64_t frames;

        bool await_ready() const { return false; }
        void await_suspend(Coroutine waiting) const { waiting.promise().wakeFrame = Time::frameCount + frames; }
        void await_resume() const {}
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    bool done() const { return coroutine_.done(); }
    // Runs on to the next wait, if the last one is over.
    void resume() {
        if (!done() && coroutine_.promise().wakeFrame <= Time::frameCount) coroutine_.resume();
    }

private:
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

inline Routine::Wait nextFrame() { return {1}; }

inline Routine::Wait waitSeconds(float seconds) {
    const auto frames = static_cast<int64_t>(seconds * Time::stepsPerSecond + 0.5f);
    return {frames > 1 ? frames : 1};
}

}  // namespace vellaro
