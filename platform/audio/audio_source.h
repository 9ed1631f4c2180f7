// Where sound comes from and where it is heard. Playback follows the engine clock and never asks the sound device,
// so the game runs the same without one.
#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/component.h"

namespace vellaro {

// Never starts by itself, and stops when it is disabled or its object becomes inactive. There is no Doppler effect.
class AudioSource : public Component, public Listed<AudioSource> {
public:
    // What the next play() plays.
    const AudioClip* clip = nullptr;
    const AudioMixer::Group* group = nullptr;
    // Heard as 0 to 1.
    float volume = 1;
    bool loop = false;
    bool mute = false;
    // 0 is heard the same everywhere, 1 from where its object is.
    float spatialBlend = 0;
    // Full volume up to the minimum, whatever the maximum is; from there a straight line to silence at the maximum.
    float minDistance = 1;
    float maxDistance = 500;

    // From the clip's beginning. A source without a clip, or one that is not running, just stops.
    void play(float delay = 0);
    void stop();
    void pause();
    void resume();
    // True while it waits out a delay too.
    bool isPlaying() const;
    // The position in the clip, in seconds; 0 once it has stopped.
    float time() const;

    // Volume, mute, group and roll-off together.
    float gainAt(float distance) const;

    // For the device.
    struct Playback {
        const AudioClip* clip = nullptr;
        double start = 0;
        // Changes whenever the sound must begin anew.
        uint32_t serial = 0;
    };
    const Playback& playback() const { return playback_; }

private:
    void refresh() override;
    void retire() override { stop(); }
    double elapsed() const;
    bool ended() const;

    Playback playback_;
    bool paused_ = false;
    double pausedAt_ = 0;
};

// { type = "AudioListener" }. In a scene without one, the main camera listens.
class AudioListener : public Component, public Listed<AudioListener> {};

}  // namespace vellaro
