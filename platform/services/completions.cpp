/*
 * Queues callbacks with the frame of their request and runs those of earlier frames, oldest first,
 * before the updates of a step.
 */
#include "platform/services/completions.h"

#include <deque>

#include "platform/core/clock.h"
#include "platform/scene/runtime.h"

namespace vellaro {
namespace {

struct Waiting {
    int64_t frame;
    std::function<void()> completion;
};

std::deque<Waiting> waiting;

void deliver() {
    while (!waiting.empty() && waiting.front().frame < Time::frameCount) {
        // Taken off the queue before the call, since a completion may queue another. That one
        // carries the current frame and so waits.
        const auto completion = std::move(waiting.front().completion);
        waiting.pop_front();
        Runtime::guarded(completion);
    }
}

const Runtime::Hook stepHook = Runtime::everyStep(Runtime::Phase::BeforeUpdate, deliver);
const Runtime::Hook resetHook = Runtime::onReset([] { waiting.clear(); });

}  // namespace

void completeLater(std::function<void()> completion) { waiting.push_back({Time::frameCount, std::move(completion)}); }

}  // namespace vellaro
