#include "platform/audio/audio_source.h"

#include "platform/core/clock.h"
#include "platform/scene/description.h"

namespace vellaro {
namespace {

const ComponentType listenerType{"AudioListener", addPlain<AudioListener>};

// Far less than a sample: a clip that lasts a whole number of steps ends in that step, however the times round.
constexpr double roundingSlack = 1e-6;

}  // namespace

void AudioSource::play(float delay) {
    // A loop that is started again as it runs out carries on unbroken.
    const bool carriesOn = clip && clip == playback_.clip && clip->seamless && delay == 0 && !paused_ && ended() &&
                           elapsed() < clip->length() + Time::deltaTime;
    if (!carriesOn) ++playback_.serial;
    playback_.clip = running() ? clip : nullptr;
    playback_.start = Time::now() + delay;
    paused_ = false;
}

void AudioSource::stop() {
    playback_.clip = nullptr;
    paused_ = false;
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    paused_ = true;
    pausedAt_ = Time::now();
}

void AudioSource::resume() {
    if (!paused_) return;
    playback_.start += Time::now() - pausedAt_;
    paused_ = false;
}

bool AudioSource::isPlaying() const { return !paused_ && !ended(); }

float AudioSource::time() const {
    return ended() || elapsed() < 0 ? 0 : static_cast<float>(std::fmod(elapsed(), playback_.clip->length()));
}

float AudioSource::gainAt(float distance) const {
    if (mute) return 0;
    const float rollOff = distance <= minDistance   ? 1
                          : distance >= maxDistance ? 0
                                                    : inverseLerp(maxDistance, minDistance, distance);
    return clamp01(volume) * lerp(1, rollOff, spatialBlend) * (group ? group->gain() : 1);
}

void AudioSource::refresh() {
    if (!running()) stop();
}

double AudioSource::elapsed() const { return (paused_ ? pausedAt_ : Time::now()) - playback_.start; }

bool AudioSource::ended() const {
    return !playback_.clip || (!loop && elapsed() + roundingSlack >= playback_.clip->length());
}

}  // namespace vellaro
