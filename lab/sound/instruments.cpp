#include "lab/sound/instruments.h"

#include <algorithm>
#include <array>
#include <complex>

namespace vellaro::synth {
namespace {

constexpr float highestPitch = 0.42f * sampleRate;
constexpr float sixtyDecibels = 6.9078f;  // As a natural logarithm: a decay is the time it takes to fall this far.
constexpr size_t controlPeriod = 16;      // Samples between updates of what changes slowly.

float sine(double turns) {
    constexpr int size = 4096;
    static const auto table = [] {
        std::array<float, size + 1> values{};
        for (int i = 0; i <= size; ++i) values[i] = std::sin(2 * pi * static_cast<float>(i) / size);
        return values;
    }();
    // The offset keeps the place positive under phase modulation.
    const double place = (turns + 64) * size;
    const auto whole = static_cast<int64_t>(place);
    const int64_t i = whole % size;
    return table[i] + (table[i + 1] - table[i]) * static_cast<float>(place - static_cast<double>(whole));
}

float progress(size_t index, size_t count) { return static_cast<float>(index) / static_cast<float>(count); }

size_t lengthOf(const Layer& note) {
    return samplesIn(note.steady ? note.span + steadyOverlap : note.attack + note.hold + note.decay);
}

float glide(const Layer& note, float along) {
    return note.to > 0 ? note.pitch * std::pow(note.to / note.pitch, along) : note.pitch;
}

// Overlapping noises add by power and overlapping tones by amplitude, so each needs a curve of its own.
enum class Curve { EqualPower, EqualGain };

float ramp(float along, Curve curve) {
    const float value = sine(along / 4);
    return curve == Curve::EqualPower ? value : value * value;
}

void applyEnvelope(Signal& signal, const Layer& note, Curve curve) {
    const size_t attack = std::min(samplesIn(note.steady ? steadyOverlap : note.attack), signal.size());
    for (size_t i = 0; i < attack; ++i) signal[i] *= ramp(progress(i, attack), note.steady ? curve : Curve::EqualGain);
    if (note.steady) {
        for (size_t i = 0; i < attack; ++i) signal[signal.size() - 1 - i] *= ramp(progress(i, attack), curve);
        return;
    }
    const float fall = std::exp(-sixtyDecibels / (note.decay * sampleRate));
    float level = 1;
    for (size_t i = samplesIn(note.attack + note.hold); i < signal.size(); ++i) signal[i] *= level *= fall;
}

// A smooth random curve within -1..1 that turns about `rate` times a second.
class Drift {
public:
    Drift(float rate, Dice& dice) : dice(dice), step(rate / sampleRate), from(dice.bipolar()), to(dice.bipolar()) {}

    float next() {
        along += step * pace;
        if (along >= 1) {
            along = 0;
            from = to;
            to = dice.bipolar();
            pace = 1 + 0.5f * dice.bipolar();
        }
        return from + (to - from) * along * along * (3 - 2 * along);
    }

private:
    Dice& dice;
    float step, from, to, along = 0, pace = 1;
};

// A state-variable filter, which stays stable while it is swept.
class BandPass {
public:
    void tune(float pitch, float newDamping) {
        slope = std::tan(pi * pitch / sampleRate);
        damping = newDamping;
        scale = 1 / (1 + slope * (slope + damping));
    }

    float filter(float input) {
        const float band = scale * (first + slope * (input - second));
        first = 2 * band - first;
        second += 2 * slope * band;
        return band * damping;
    }

private:
    float slope = 0, damping = 1, scale = 1, first = 0, second = 0;
};

Signal playNoise(const Layer& note, Dice& dice) {
    Signal signal(lengthOf(note));
    const float damping = 2 * std::sinh(note.width * std::numbers::ln2_v<float> / 2);
    Drift grain(note.rate, dice), gust(note.rate, dice);
    BandPass first, second;
    float makeUp = 1;
    for (size_t i = 0; i < signal.size(); ++i) {
        const float wander = note.wander * gust.next();
        if (i % controlPeriod == 0) {
            const float pitch = std::min(glide(note, progress(i, signal.size())) * std::exp2(wander), highestPitch);
            first.tune(pitch, damping);
            second.tune(pitch, damping);
            // A band passes power in proportion to its width; make every band about as strong as a tone.
            makeUp = 0.6f * std::sqrt(sampleRate / (pitch * damping));
        }
        const float swell = 1 + note.rough * grain.next();
        signal[i] = second.filter(first.filter(dice.bipolar())) * makeUp * swell * swell / (1 + note.rough / 2);
    }
    applyEnvelope(signal, note, Curve::EqualPower);
    return signal;
}

Signal playTone(const Layer& note, Dice& dice) {
    // Whole cycles in the span, so that a steady tone meets itself in phase at the seam of a loop.
    const auto fitted = [&](double hertz) { return note.steady ? std::round(hertz * note.span) / note.span : hertz; };
    Signal signal(lengthOf(note), 1);
    applyEnvelope(signal, note, Curve::EqualGain);

    const double wobbleStep = fitted(note.rate) / sampleRate;
    double carrier = dice.unit(), modulator = 0, wobble = 0, carrierStep = 0, modulatorStep = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        if (i == 0 || (note.to > 0 && i % controlPeriod == 0)) {
            const float pitch = std::min(glide(note, progress(i, signal.size())), highestPitch);
            carrierStep = fitted(pitch) / sampleRate;
            modulatorStep = fitted(pitch * note.ratio) / sampleRate;
        }
        const float wave = sine(wobble += wobbleStep);
        const float bend = 1 + note.vibrato * wave;
        carrier += carrierStep * bend;
        modulator += modulatorStep * bend;
        // Like a real instrument, a tone grows duller as it dies away.
        const float depth = note.bright / (2 * pi) * (note.steady ? 1 : signal[i]);
        signal[i] *= sine(carrier + depth * sine(modulator)) * (1 - note.tremolo * (1 + wave) / 2);
    }
    return signal;
}

struct Material {
    std::vector<float> modes;  // As multiples of the pitch.
    float dullness;            // How much weaker the higher modes start...
    float damping;             // ...and how much sooner they die.
    float irregularity;        // No two stones ring alike.
};

const std::map<std::string, Material> materials = {
    {"stone", {{1, 1.37f, 1.83f, 2.31f, 2.96f, 3.7f, 4.6f, 5.9f, 7.3f}, 0.5f, 0.5f, 0.09f}},
    {"wood", {{1, 1.58f, 2.45f, 3.9f, 5.4f, 7.6f}, 0.9f, 0.7f, 0.05f}},
    {"metal", {{1, 1.51f, 2.76f, 3.43f, 5.4f, 6.8f, 8.93f, 11.3f, 13.3f}, 0.45f, 0.35f, 0.02f}},
    {"ice", {{1, 1.71f, 2.32f, 3.1f, 4.25f}, 0.3f, 0.6f, 0.07f}},
    {"bell", {{1, 0.5f, 1.003f, 1.2f, 1.5f, 2, 2.005f, 2.67f, 3.01f, 4.1f, 5.43f}, 0.7f, 0.7f, 0}},
    {"chime", {{1, 1.002f, 2, 3.01f, 4.17f, 5.43f}, 1.4f, 0.8f, 0}},
    {"bar", {{1, 4, 9.2f}, 1.1f, 1, 0}},
    {"string", {{1, 2, 3, 4.01f, 5.01f, 6.02f, 7.03f, 8.05f}, 1.5f, 0.7f, 0}},
};

Signal strike(const Material& material, const Layer& note, Dice& dice) {
    Signal signal(samplesIn(note.attack + note.decay));
    for (float mode : material.modes) {
        const float pitch = note.pitch * mode * (1 + material.irregularity * dice.bipolar());
        if (pitch > highestPitch) continue;
        const float height = std::max(mode, 1.0f);
        const float decay = note.decay / std::pow(height, material.damping);
        const auto turn = std::polar(std::exp(-sixtyDecibels / (decay * sampleRate)), 2 * pi * pitch / sampleRate);
        auto ring = std::polar(0.6f / std::pow(height, material.dullness), 2 * pi * dice.unit());
        const size_t audible = std::min(signal.size(), samplesIn(1.3f * decay));
        for (size_t i = 0; i < audible; ++i) signal[i] += (ring *= turn).imag();
    }
    const size_t attack = samplesIn(note.attack);
    for (size_t i = 0; i < attack; ++i) signal[i] *= ramp(progress(i, attack), Curve::EqualGain);
    return signal;
}

}  // namespace

Signal playInstrument(const Layer& note, Dice& dice) {
    if (note.pitch <= 0 || note.decay <= 0 || note.width <= 0)
        throw RecipeError(note.where, "pitch, decay and width must be above 0");
    if (note.source == "noise") return playNoise(note, dice);
    if (note.source == "tone") return playTone(note, dice);
    if (!materials.contains(note.source)) throw RecipeError(note.where, "unknown instrument or voice " + note.source);
    return strike(materials.at(note.source), note, dice);
}

}  // namespace vellaro::synth
