// A playable sound: an effect of the audio library, and how it is to be played.
#pragma once

#include <vector>

#include "platform/audio/audio_source.h"

namespace vellaro {

struct LoadedAudioClip {
    const AudioClip* clip = nullptr;  // Null when the resource is missing.
    float importVolume = 1;
};

// An effect's one to four recordings. Empty until AudioLib::load.
using ClipVariants = std::vector<LoadedAudioClip>;

struct Sound {
    static constexpr bool DEFAULT_LOOP = false;
    static constexpr float DEFAULT_MIN_DISTANCE = 50;
    static constexpr float DEFAULT_MAX_DISTANCE = 70;
    static constexpr float DEFAULT_MAX_VOLUME = 1;
    static constexpr float DEFAULT_DELAY_START = -1;
    static constexpr float DEFAULT_DELAY_END = -1;

    // No sound: playing or stopping it does nothing.
    constexpr Sound() = default;
    // A sound refers to its variants and never copies them, so it may be made before the library is loaded.
    constexpr Sound(const ClipVariants& loaded, float maxVolume = DEFAULT_MAX_VOLUME)
        : loaded(&loaded), maxVolume(maxVolume) {}
    constexpr Sound(const ClipVariants& loaded, bool loop, float minDistance, float maxDistance, float maxVolume)
        : loaded(&loaded), loop(loop), minDistance(minDistance), maxDistance(maxDistance), maxVolume(maxVolume) {}
    constexpr Sound(const ClipVariants& loaded, float randomDelayStart, float randomDelayEnd)
        : loaded(&loaded), randomDelayStart(randomDelayStart), randomDelayEnd(randomDelayEnd) {}

    explicit operator bool() const { return loaded != nullptr; }
    bool isPlaying() const { return source && source->isPlaying(); }

    const ClipVariants* loaded = nullptr;
    // Lent by AudioPlayer::play2D or made by AudioPlayer::create3DSource.
    Handle<AudioSource> source;
    bool loop = DEFAULT_LOOP;
    float minDistance = DEFAULT_MIN_DISTANCE;
    float maxDistance = DEFAULT_MAX_DISTANCE;
    float maxVolume = DEFAULT_MAX_VOLUME;
    // Seconds. With a start that is not above 0 there is no delay, whatever the end.
    float randomDelayStart = DEFAULT_DELAY_START;
    float randomDelayEnd = DEFAULT_DELAY_END;

    // What the last play chose.
    float playedVolume = 0;
    int clipIndex = -1;
};

}  // namespace vellaro
