// Wall-clock time, which the game itself never sees, and the processor time that this thread spent meanwhile.
#pragma once

#include <time.h>

#include <chrono>

namespace vellaro::Lab {

class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
    // Apart from the time that the thread waited or was not running: on a machine that others share, the larger part
    // of what wall-clock time adds to the same work.
    double processorSeconds() const { return threadSeconds() - processorStart_; }

private:
    using Clock = std::chrono::steady_clock;

    static double threadSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    }

    Clock::time_point start_ = Clock::now();
    double processorStart_ = threadSeconds();
};

}  // namespace vellaro::Lab
