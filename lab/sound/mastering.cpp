#include "lab/sound/mastering.h"

#include <algorithm>
#include <array>

namespace vellaro::synth {
namespace {

constexpr float ceiling = 0.89f;        // One decibel below full scale.
constexpr float knee = 0.6f;            // Peaks above it are rounded off...
constexpr float hardestDrive = 1.5f;    // ...from this height at most, which a short transient hides.
constexpr float loudnessWindow = 0.2f;  // About the time over which the ear sums energy.

// Eight delay lines that feed each other through a reflection, losing their highs on every round.
class Room {
public:
    Room(float seconds, size_t side) {
        constexpr size_t lengths[lineCount] = {743, 941, 1171, 1409, 1693, 1993, 2333, 2687};
        for (size_t i = 0; i < lineCount; ++i) {
            const size_t length = lengths[i] + 46 * side * (i + 1);
            lines[i] = {Signal(length), fromDecibels(-60 * static_cast<float>(length) / (seconds * sampleRate))};
        }
    }

    float answer(float input) {
        float sum = 0, output = 0, sign = 1;
        for (Line& line : lines) {
            line.dulled += 0.6f * (line.samples[line.place] * line.loss - line.dulled);
            sum += line.dulled;
            output += line.dulled * (sign = -sign);
        }
        // The tiny offset keeps a dying tail out of the denormal numbers, which are very slow.
        for (Line& line : lines) {
            line.samples[line.place] = input + line.dulled - sum * 2 / lineCount + 1e-15f;
            if (++line.place == line.samples.size()) line.place = 0;
        }
        return output / 2;
    }

private:
    static constexpr size_t lineCount = 8;
    struct Line {
        Signal samples;
        float loss = 0, dulled = 0;
        size_t place = 0;
    };
    std::array<Line, lineCount> lines;
};

// A loop is run through twice, so that the effect's state at the seam is the one that the end leaves behind.
void process(Signal& signal, bool loops, auto effect) {
    if (loops)
        for (float sample : signal) effect(sample);
    for (float& sample : signal) sample = effect(sample);
}

void startAtZeroCrossing(Signal& loop) {
    const auto jump = [&](size_t i) { return std::abs(loop[i - 1]) + std::abs(loop[i]); };
    size_t best = 1;
    for (size_t i = 1; i < std::min(samplesIn(0.04f), loop.size()); ++i)
        if (jump(i) < jump(best)) best = i;
    std::rotate(loop.begin(), loop.begin() + static_cast<ptrdiff_t>(best), loop.end());
}

void fade(auto sample, size_t count) {
    for (size_t i = 0; i < count; ++i)
        *sample++ *= (1 - std::cos(pi * static_cast<float>(i) / static_cast<float>(count))) / 2;
}

float loudestStretch(const Signal& signal) {
    const size_t window = samplesIn(loudnessWindow);
    double energy = 0, most = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        if (i >= window) energy -= signal[i - window] * signal[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

float roundOff(float sample) {
    const float excess = std::abs(sample) - knee;
    if (excess <= 0) return sample;
    return std::copysign(knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee)), sample);
}

}  // namespace

void addRoom(Tape& tape, float strength, float seconds) {
    for (size_t side = 0; side < tape.channels.size(); ++side) {
        Room room(seconds, side);
        process(tape.channels[side], tape.loops, [&](float sample) { return sample + strength * room.answer(sample); });
    }
}

void cleanEnds(Tape& tape, float fadeIn, float fadeOut) {
    constexpr float lowestPitch = 35;
    for (Signal& channel : tape.channels) {
        double rumble = 0;
        process(channel, tape.loops, [&](float sample) {
            rumble += (sample - rumble) * (2 * pi * lowestPitch / sampleRate);
            return sample - static_cast<float>(rumble);
        });
        if (tape.loops) {
            startAtZeroCrossing(channel);
            continue;
        }
        fade(channel.begin(), std::min(samplesIn(fadeIn), channel.size()));
        fade(channel.rbegin(), std::min(samplesIn(fadeOut), channel.size()));
    }
}

void setLoudness(Tape& tape, float decibels) {
    float loudness = 0, peak = 0;
    for (const Signal& channel : tape.channels) {
        loudness = std::max(loudness, loudestStretch(channel));
        for (float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    if (peak == 0) return;
    const float gain = std::min(fromDecibels(decibels) / loudness, hardestDrive / peak);
    for (Signal& channel : tape.channels)
        for (float& sample : channel) sample = roundOff(sample * gain);
}

}  // namespace vellaro::synth
