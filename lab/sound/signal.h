// What the whole synthesiser computes with: runs of samples, decibels and repeatable chance.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

namespace vellaro::synth {

constexpr int sampleRate = 32000;
constexpr float pi = std::numbers::pi_v<float>;

using Signal = std::vector<float>;

inline size_t samplesIn(float seconds) { return static_cast<size_t>(std::lround(seconds * sampleRate)); }
inline float fromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

// Random numbers seeded by a clip's name, so that editing one recipe leaves every other clip as it was.
class Dice {
public:
    explicit Dice(std::string_view name) {
        for (char letter : name) state = (state ^ static_cast<uint8_t>(letter)) * 0x100000001b3;
    }

    float unit() {
        state = state * 6364136223846793005 + 1442695040888963407;
        return static_cast<float>(state >> 40) / (1 << 24);
    }
    float bipolar() { return 2 * unit() - 1; }
    int below(int bound) { return static_cast<int>(unit() * static_cast<float>(bound)); }

private:
    uint64_t state = 0xcbf29ce484222325;
};

}  // namespace vellaro::synth
