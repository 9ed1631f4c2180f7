/*
 * Cuts a track into passages of one chord each and lets every layer play over them in the role it
 * names. The roles choose scale degrees and times; note turns these into a tuning and hands them
 * to the performer. All roles draw from the performer's dice, so adding or reordering layers can
 * change what the later ones play.
 */
#include "lab/sound/composer.h"

#include <algorithm>

namespace vellaro::synth {
namespace {

constexpr int degreesPerOctave = 7;
constexpr int majorScale[degreesPerOctave] = {0, 2, 4, 5, 7, 9, 11};
constexpr int barsPerChord = 2;
constexpr float ringOut = 7;  // Seconds left after the last chord begins to fade.

// The remainder of a negative number is negative in C++, hence the second round: -1 gives 6.
// semitonesInMajor(-1) is then 11 - 12 = -1, the note just below the key note.
int wrapDegree(int degree) { return (degree % degreesPerOctave + degreesPerOctave) % degreesPerOctave; }

int semitonesInMajor(int degree) {
    return majorScale[wrapDegree(degree)] + 12 * ((degree - wrapDegree(degree)) / degreesPerOctave);
}

// One chord's worth of the piece. Degrees count from 0, the key note.
struct Passage {
    int index, root;
    float start, duration;
    bool last;
};

// A figure of a melody: when each note comes, in beats, and how many degrees it lies from the first.
struct Step {
    float beat;
    int offset;
};
using Motif = std::vector<Step>;

class Composer {
public:
    Composer(const Recipe& track, Performer& performer)
        : track(track), performer(performer), dice(performer.dice), beat(60 / track.tempo) {
        const float duration = barsPerChord * track.meter * beat;
        // At tempo 60 and meter 4 a passage lasts 8 seconds, so a length of 71 gives (71 - 7) / 8
        // = 8 passages. A track too short for one has none, and then only a bed sounds.
        const int count = static_cast<int>((track.length - ringOut) / duration);
        for (int i = 0; i < count; ++i) {
            // Whatever the progression, the piece ends at home.
            const bool last = i == count - 1;
            const int root = last ? 0 : track.chords[i % track.chords.size()];
            passages.push_back({i, root, static_cast<float>(i) * duration, duration, last});
        }
    }

    // Voiced within one octave, so that each chord moves to the next by small steps.
    void pad(const Layer& part) {
        // The triad is folded into degrees 0 to 6 and the colour note set above it, in 7 to 13.
        // From root 0 to root 3 the triad goes from 0, 2, 4 to 0, 3, 5.
        for (const Passage& passage : passages)
            for (int interval : {0, 2, 4, colourOf(passage)})
                note(part, wrapDegree(passage.root + interval) + (interval > 4 ? degreesPerOctave : 0), passage.start,
                     {.gain = interval > 4 ? 0.4f : 1, .stretch = passage.duration, .pan = 0.7f * dice.bipolar()});
    }

    void bass(const Layer& part) {
        // Folds the root into -2 to 4, so that high roots drop below the key note: 5 becomes -2,
        // while 4 stays 4.
        for (const Passage& passage : passages)
            note(part, wrapDegree(passage.root + 2) - 2, passage.start, {.stretch = passage.duration});
    }

    void arpeggio(const Layer& part) {
        std::vector<int> figure = {0, 4, 7, 9, 11, 9, 7, 4};
        // Place 0 is not touched, so the accent stays on the root. Swapping before the cut can
        // bring a note from the dropped end into a shorter figure.
        std::swap(figure[1 + dice.below(3)], figure[4 + dice.below(4)]);
        // At least 1, as the size is a divisor below, and at most 8, as growing the figure would
        // fill it with zeros. Meter 3 keeps 6 notes.
        figure.resize(static_cast<size_t>(std::clamp(2 * track.meter, 1.0f, 8.0f)));
        for (const Passage& passage : passages) {
            const float duration = passage.last ? passage.duration / 2 : passage.duration;
            // The margin keeps rounding from adding a note right where the next passage begins.
            for (size_t i = 0; static_cast<float>(i) * part.beats * beat < duration - 0.01f; ++i) {
                const bool accent = i % figure.size() == 0;
                if (!accent && dice.unit() > part.chance) continue;
                const int interval = figure[i % figure.size()];
                note(part, wrapDegree(passage.root + 2) - 2 + interval,
                     passage.start + static_cast<float>(i) * part.beats * beat + 0.012f * dice.unit(),
                     {.gain = (accent ? 1 : 0.55f + 0.25f * dice.unit()) * swell(passage),
                      .pan = static_cast<float>(interval) / 10 - 0.55f});
            }
        }
    }

    // Two motifs in the order A A B A, each moved to the chord beneath it, with a breath after every round.
    void melody(const Layer& part) {
        const Motif motifs[] = {invent(part), invent(part)};
        for (const Passage& passage : passages) {
            // Turn 0 is the breath, so a piece opens without melody; turns 1, 2 and 4 take the
            // first motif and 3 the second. The last passage has a single key note, whatever its
            // turn.
            const int turn = passage.index % 5;
            if (turn == 0 && !passage.last) continue;
            const Motif motif = passage.last ? Motif{{0, 0}} : motifs[turn == 3];
            const int first = passage.last ? 0 : wrapDegree(passage.root + 2 * dice.below(3));
            for (const Step& step : motif) {
                // Only the last note and those on the first beat of a bar must fit the chord; the
                // others may pass through. Comparing addresses needs step to be a reference into
                // this same motif.
                const bool rests = &step == &motif.back() || std::fmod(step.beat, track.meter) == 0;
                const int degree = rests ? chordToneNear(first + step.offset, passage) : first + step.offset;
                note(part, degree, passage.start + step.beat * beat,
                     {.gain = (0.75f + 0.25f * dice.unit()) * swell(passage), .pan = 0.2f});
            }
        }
    }

    // Single notes of the chord, falling where they will.
    void sparkle(const Layer& part) {
        for (const Passage& passage : passages)
            for (float time = 0; time < passage.duration; time += part.beats * beat)
                if (dice.unit() < part.chance)
                    note(part, wrapDegree(passage.root + 2 * dice.below(3)) + degreesPerOctave * dice.below(2),
                         passage.start + time, {.gain = 0.4f + 0.6f * dice.unit(), .pan = 0.9f * dice.bipolar()});
    }

    void pulse(const Layer& part) {
        // The tests on the passage sit in the loop's condition, so the first and last passages get
        // no pulse at all. The note is the key note over any chord.
        for (const Passage& passage : passages)
            for (float time = 0; time < passage.duration - 0.01f && passage.index > 0 && !passage.last;
                 time += part.beats * beat)
                if (dice.unit() < part.chance) note(part, 0, passage.start + time, {.gain = swell(passage)});
    }

    // Weather, played once for each ear.
    void bed(const Layer& part) {
        // Goes past note, so neither key nor octave applies, and lasts the whole track, ring-out
        // included.
        for (float pan : {-0.9f, 0.9f}) performer.play(part, {.span = track.length, .pan = pan});
    }

private:
    void note(const Layer& part, int degree, float time, Manner manner) {
        manner.at = time;
        // A factor on pitch: with octave and key 0 in mode 1, degree 4 lies 7 semitones up and
        // gives about 1.5.
        manner.tune = std::exp2(part.octave + (track.key + static_cast<float>(semitones(degree))) / 12);
        performer.play(part, manner);
    }

    int semitones(int degree) const {
        // A mode is the major scale begun at another degree. Mode 6 starts at 9 semitones, so its
        // degree 2 is 12 - 9 = 3, a minor third.
        const int mode = static_cast<int>(track.mode) - 1;
        return semitonesInMajor(degree + mode) - semitonesInMajor(mode);
    }

    // Sevenths and ninths in turn, but never a minor ninth, which grates.
    int colourOf(const Passage& passage) const {
        constexpr int seventh = 6, ninth = 8;
        // On degree 2 of mode 1 the next note is 5 - 4 = 1 semitone up, so that chord takes a
        // seventh even on an even index.
        const bool grates = semitones(passage.root + 1) - semitones(passage.root) == 1;
        return passage.index % 2 || grates ? seventh : ninth;
    }

    // A piece grows towards its middle and recedes.
    float swell(const Passage& passage) const { return 0.6f + 0.4f * std::sin(pi * passage.start / track.length); }

    static int chordToneNear(int degree, const Passage& passage) {
        // Intervals 1, 3 and 5 step down to 0, 2 and 4. A 6 is even and would stay as a seventh,
        // so it goes up to the root instead.
        const int interval = wrapDegree(degree - passage.root);
        return interval == 6 ? degree + 1 : degree - interval % 2;
    }

    Motif invent(const Layer& part) {
        constexpr int moves[] = {-2, -1, -1, -1, 1, 1, 1, 2};
        constexpr float lengths[] = {1, 1, 1, 2, 2, 3};
        Motif motif;
        int offset = 0;
        // In meter 4 no note starts at beat 6.5 or later, which leaves room before the next
        // passage. The first note is at beat 0 with offset 0, as the move comes after it is
        // stored.
        for (float at = 0; at < barsPerChord * track.meter - 1.5f; at += part.beats * lengths[dice.below(6)]) {
            motif.push_back({at, offset});
            offset = std::clamp(offset + moves[dice.below(8)], -4, 4);
        }
        return motif;
    }

    const Recipe& track;
    Performer& performer;
    Dice& dice;
    float beat;
    std::vector<Passage> passages;
};

const std::map<std::string, void (Composer::*)(const Layer&)> roles = {
    {"pad", &Composer::pad},       {"bass", &Composer::bass},       {"arpeggio", &Composer::arpeggio},
    {"melody", &Composer::melody}, {"sparkle", &Composer::sparkle}, {"pulse", &Composer::pulse},
    {"bed", &Composer::bed},
};

}  // namespace

void compose(const Recipe& track, Performer& performer) {
    // These checks must come before the Composer is built: its constructor divides by the tempo
    // and the passage length and takes a remainder by the number of chords.
    if (track.tempo <= 0 || track.meter <= 0) throw RecipeError(track.where, "tempo and meter must be above 0");
    if (track.chords.empty()) throw RecipeError(track.where, "a track needs chords");
    Composer composer(track, performer);
    for (const Layer& part : track.layers) {
        // Layers are checked one at a time, so a bad one throws after those before it have already
        // been played.
        if (!roles.contains(part.role)) throw RecipeError(part.where, "a part begins with its role, such as pad");
        // Several roles advance through a passage by this amount and would never reach its end
        // with 0.
        if (part.beats <= 0) throw RecipeError(part.where, "beats must be above 0");
        (composer.*roles.at(part.role))(part);
    }
}

}  // namespace vellaro::synth
