// Turns the time on the wall into whole steps of the game's clock.
#pragma once

#include <algorithm>

#include "platform/core/clock.h"

namespace vellaro {

class Pacer {
public:
    // Time beyond this is dropped: after a stall the game goes on from where it was.
    static constexpr int mostSteps = 6;

    int stepsFor(double seconds) {
        owed_ = std::min<double>(owed_ + seconds * Time::stepsPerSecond, mostSteps);
        // One step is taken early and a second one late. So a display that runs at about the game's rate gets exactly
        // one a frame, however its timing jitters.
        const int steps = owed_ < slack ? 0 : std::max(static_cast<int>(owed_ + slack), 1);
        owed_ -= steps;
        return steps;
    }

private:
    static constexpr double slack = 0.25;

    double owed_ = 0;
};

}  // namespace vellaro
