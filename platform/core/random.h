// Seedable random numbers that are the same on every machine.
#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace vellaro {

class Random {
public:
    // Draws that decide something in the game. The second stream is for sound and sparkle, which must not disturb them.
    static Random game, cosmetic;
    // Seeds both streams.
    static void seedAll(uint64_t seed);

    constexpr explicit Random(uint64_t seed = 1) : state_(seed) {}

    uint32_t next();
    // low <= result < high; low when the range is empty.
    int range(int low, int high);
    // low <= result <= high.
    float range(float low, float high);
    Vector3 insideUnitSphere();

private:
    uint64_t state_;
};

}  // namespace vellaro
