/*
 * Turns layers into sound by recursion: play works out when, how loud and how high each repeat is,
 * and playOnce either unfolds a voice back into play or has an instrument make a note, which
 * record mixes into the tape. Each level passes its own copy of Manner down, while the tape and
 * the dice are shared, so the order of the draws shapes the clip.
 */
#include "lab/sound/performer.h"

#include "lab/sound/instruments.h"

namespace vellaro::synth {
namespace {

// A clip's own layers have depth 1, so the error comes at the ninth level.
constexpr int deepestVoice = 8;
constexpr float unevenTiming = 0.25f;  // Of the interval, at a scatter of one octave.
constexpr float unevenGain = 14;       // Decibels, likewise.

}  // namespace

void Performer::play(const Layer& layer, const Manner& manner) {
    const float span = layer.span > 0 ? layer.span * manner.stretch : manner.span;
    const float over = layer.density > 0 ? span : layer.over * manner.stretch;
    const float every = layer.every * manner.stretch;
    // A density of 4 over a span of 1.5 s gives 6 notes.
    const float count = std::round(layer.density > 0 ? layer.density * span : layer.count);

    for (float i = 0; i < count; ++i) {
        // With `over`, each note falls at random within its own slot: of 4 notes over 2 s, the
        // second starts between 0.5 and 1 s. Otherwise `along` runs evenly from 0 to 1, and the
        // max avoids dividing by zero for a single note.
        const float along = over > 0 ? (i + dice.unit()) / count : i / std::max(count - 1, 1.0f);
        const float late = every * unevenTiming * layer.scatter * dice.unit();
        Manner inner = manner;
        inner.at += layer.at * manner.stretch + along * over + i * every + late;
        inner.gain *= fromDecibels(layer.gain + layer.fade * along - unevenGain * layer.scatter * dice.unit());
        inner.tune *= layer.tune * std::pow(layer.climb, along) * std::exp2(layer.scatter * dice.bipolar());
        // Comes after the times above, so a layer's own stretch changes what is inside it but not
        // its own rhythm.
        inner.stretch *= layer.stretch;
        inner.span = span;
        ++inner.depth;
        playOnce(layer, inner);
    }
}

void Performer::playOnce(const Layer& layer, const Manner& manner) {
    if (manner.depth > deepestVoice) throw RecipeError(layer.where, "a voice contains itself");
    if (const auto voice = book.voices.find(layer.source); voice != book.voices.end()) {
        for (const Layer& part : voice->second.layers) play(part, manner);
        return;
    }
    Layer note = layer;
    note.pitch *= manner.tune;
    note.to *= manner.tune;
    note.attack *= manner.stretch;
    note.hold *= manner.stretch;
    note.decay *= manner.stretch;
    note.span = manner.span;
    record(playInstrument(note, dice), manner);
}

void Performer::record(const Signal& note, const Manner& manner) {
    const bool stereo = tape.channels.size() == 2;
    for (size_t side = 0; side < tape.channels.size(); ++side) {
        // The squares of both shares add up to 1, so panning keeps the power.
        const float share = stereo ? std::sqrt((1 + (side == 0 ? -manner.pan : manner.pan)) / 2) : 1;
        Signal& channel = tape.channels[side];
        size_t place = samplesIn(manner.at);
        for (float sample : note) {
            if (place >= channel.size() && !tape.loops) break;
            // A remainder, since a note may start several rounds late: at 5 s in a 2 s loop it
            // lands at 1 s.
            if (place >= channel.size()) place %= channel.size();
            channel[place++] += sample * manner.gain * share;
        }
    }
}

}  // namespace vellaro::synth
