/*
 * Each stream is one 64-bit state that next() advances and scrambles, and the other draws are all
 * made from next(), so results depend on the seed and on the order of calls.
 */
#include "platform/core/random.h"

namespace vellaro {

constinit Random Random::game{1}, Random::cosmetic{2};

void Random::seedAll(uint64_t seed) {
    game = Random(seed);
    cosmetic = Random(~seed);
}

// SplitMix64: any seed is a good one.
uint32_t Random::next() {
    uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((z ^ z >> 31) >> 32);
}

int Random::range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    // The top half of the 64-bit product scales the draw without a division: for range(0, 10) a
    // draw of 0x80000000 gives 5.
    return static_cast<int>(low + static_cast<int64_t>(next() * span >> 32));
}

float Random::range(float low, float high) {
    // A float holds 24 bits exactly, and dividing by the largest value lets high itself come up.
    constexpr uint32_t largest = (1 << 24) - 1;
    return low + (high - low) * (static_cast<float>(next() >> 8) / largest);
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        // Braces fix the order of the draws as x, y, z on every compiler.
        const Vector3 point{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (point.squaredLength() <= 1) return point;
    }
}

}  // namespace vellaro
