// The library's table, and measurements of the baked clips that fill it.
#include <algorithm>
#include <set>

#include "platform/core/files.h"
#include "platform/scene/description.h"
#include "tests/support/audio_test.h"

namespace vellaro {
namespace {

using AudioLibTest = AudioTest;

// Each EFFECT line of the included list becomes a pair of the field's name and its address, so an
// effect added there is measured below without a change here. Holding addresses lets the table
// exist before any clip is loaded.
const std::pair<const char*, const ClipVariants*> effects[] = {
#define EFFECT(field, ...) {#field, &AudioLib::field},
#include "engine/audio/effects.inc"
#undef EFFECT
};

struct Measurement {
    int peak = 0;
    int first = 0, last = 0;
    // Of the loudest fifth of a second, in decibels below full scale.
    double loudness = 0;
};

// Slides a window of a fifth of a second over the 16-bit samples and keeps the highest sum of
// squares it meets. The clip must have at least one frame, since the first and last samples are
// read unconditionally.
Measurement measure(const AudioClip& clip) {
    const Bytes file = Files::read(clip.file).value();
    const auto* samples = reinterpret_cast<const int16_t*>(file.data() + clip.dataOffset);
    const size_t count = clip.frames * clip.channels;
    // Counted in interleaved samples, so 44100 Hz in stereo gives 17640.
    const size_t window = clip.sampleRate * clip.channels / 5;

    Measurement result{.first = samples[0], .last = samples[count - 1]};
    int64_t energy = 0, most = 0;
    for (size_t i = 0; i < count; ++i) {
        energy += samples[i] * samples[i];
        // The sample that leaves the window is taken out again, which keeps the sum current
        // without adding up the whole window each time.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
        result.peak = std::max(result.peak, std::abs(samples[i]));
    }
    // The sum is divided by a full window even for a shorter clip, which therefore reads quieter.
    // Silence gives minus infinity and fails the lower bound of the test.
    result.loudness = 10 * std::log10(static_cast<double>(most) / static_cast<double>(window) / INT16_MAX / INT16_MAX);
    return result;
}

TEST_F(AudioLibTest, EveryEffectHasCleanClipsOfEvenLoudness) {
    constexpr int nearZero = INT16_MAX / 40;
    for (const auto& [field, variants] : effects) {
        SCOPED_TRACE(field);
        ASSERT_FALSE(variants->empty());
        for (const LoadedAudioClip& variant : *variants) {
            ASSERT_TRUE(variant.clip);
            const Measurement measured = measure(*variant.clip);
            EXPECT_LT(measured.peak, 0.9 * INT16_MAX);
            // A clip that is not seamless has to start and end on exactly zero; a seamless one may
            // be off by 819 at both ends together.
            EXPECT_LE(std::abs(measured.first) + std::abs(measured.last), variant.clip->seamless ? nearZero : 0);
            // The lowest import volumes ask for more than a file can hold.
            const double heard = measured.loudness + 20 * std::log10(variant.importVolume);
            EXPECT_LT(heard, -18);
            // A volume of 0.05 takes off 26 dB, so a clip measured at -14 is heard at -40, which
            // only the lower floor lets through.
            EXPECT_GT(heard, variant.importVolume < 0.1f ? -43 : -38);
        }
    }
}

TEST_F(AudioLibTest, VariantsDifferAndAreLoadedOnce) {
    AudioLib::load();
    std::set<Bytes> recordings;
    // Keyed by the bytes of the file, so two variants with the same recording would collapse into
    // one.
    for (const LoadedAudioClip& variant : AudioLib::stoneClick) recordings.insert(*Files::read(variant.clip->file));
    EXPECT_EQ(AudioLib::stoneClick.size(), 4u);
    EXPECT_EQ(recordings.size(), 4u);
}

TEST_F(AudioLibTest, ElevenTracksOfAMinuteOrMore) {
    std::set<const AudioClip*> clips;
    for (const Soundtrack& track : AudioPlayer::gameSoundtracks) {
        const AudioClip* clip = track.loaded.clip;
        ASSERT_TRUE(clip);
        clips.insert(clip);
        EXPECT_GE(clip->length(), 60) << clip->name;
        const Measurement measured = measure(*clip);
        EXPECT_LT(measured.peak, 0.9 * INT16_MAX) << clip->name;
        EXPECT_NEAR(measured.loudness, -14, 3) << clip->name;
    }
    EXPECT_EQ(clips.size(), 11u);
    EXPECT_EQ(AudioLib::menuSoundtrack1.clip, AudioLib::gameSoundtrack9.clip);
}

TEST_F(AudioLibTest, OncePublishedOnlyTheScenesMusicIsFound) {
    loadSceneText(R"(return { { components = { { type = "MusicReferences", music = {"VL4 Helios", "Lost"} } } } })");
    findComponent<MusicReferences>()->init();
    EXPECT_EQ(AudioLib::load("VL4 Helios", 1, AudioLib::DIRECTORY_SOUNDTRACK).clip, AudioLib::gameSoundtrack4.clip);
    EXPECT_EQ(AudioLib::load("VL4 Corona", 1, AudioLib::DIRECTORY_SOUNDTRACK).clip, nullptr);
}

}  // namespace
}  // namespace vellaro
