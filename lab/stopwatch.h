// Wall-clock time, which the game itself never sees.
#pragma once

#include <chrono>

namespace vellaro::Lab {

class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start_ = Clock::now();
};

}  // namespace vellaro::Lab
