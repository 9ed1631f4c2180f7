/*
 * Keeps up to four buffers of samples queued on one OpenAL source. Each update() takes back the
 * buffers that have been played, lets queue() refill them from the file, and starts the source if
 * it was not playing. Reading goes on at `nextFrame_`, which runs ahead of what is heard. Without
 * a source, update() and silence() do nothing.
 */
#include "platform/audio/voice.h"

#include <AL/al.h>

#include <algorithm>

namespace vellaro {
namespace {

// With four of these queued, sound outlasts the pause of a scene load.
constexpr size_t framesPerBuffer = 24000;

ALint property(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

}  // namespace

Voice::Voice(const AudioClip& clip, float position)
    : clip_(clip),
      file_(std::fopen(clip.file.c_str(), "rb"), std::fclose),
      nextFrame_(std::min(static_cast<size_t>(position * static_cast<float>(clip.sampleRate)), clip.frames)) {
    if (file_) alGenSources(1, &source_);
    if (!source_) return;
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    // Positions now count from the listener, so update() can pass a direction as it is.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice() {
    if (!source_) return;
    // The source goes first: a buffer that is still queued on one cannot be deleted.
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void Voice::update(float gain, Vector3 direction, bool loop) {
    if (!source_) return;
    alSourcef(source_, AL_GAIN, gain);
    // The device's space is right-handed.
    alSource3f(source_, AL_POSITION, direction.x, direction.y, -direction.z);

    // Asked first: a voice that runs dry after this would otherwise be restarted with its old buffers.
    const bool sounding = property(source_, AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint done = property(source_, AL_BUFFERS_PROCESSED); done > 0; --done, --queued_) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        oldest_ = (oldest_ + 1) % buffers_.size();
    }
    while (queued_ < buffers_.size() && queue(buffers_[(oldest_ + queued_) % buffers_.size()], loop)) ++queued_;
    // Starts a new voice, and one that ran dry before it was refilled.
    if (!sounding && queued_ > 0) alSourcePlay(source_);
}

void Voice::silence() {
    if (source_) alSourcef(source_, AL_GAIN, 0);
}

bool Voice::queue(unsigned buffer, bool loop) {
    // Shared by all voices, since alBufferData copies the samples out. It has room for stereo;
    // mono fills half.
    static std::array<int16_t, 2 * framesPerBuffer> samples;
    // Wraps only exactly at the end, so a looped clip of 30000 frames is queued as 24000, 6000,
    // 24000 and so on.
    if (loop && nextFrame_ == clip_.frames) nextFrame_ = 0;
    const size_t frames = std::min(framesPerBuffer, clip_.frames - nextFrame_);
    const auto offset = static_cast<long>(clip_.dataOffset + nextFrame_ * clip_.frameSize());
    if (frames == 0 || std::fseek(file_.get(), offset, SEEK_SET) != 0) return false;
    if (std::fread(samples.data(), clip_.frameSize(), frames, file_.get()) != frames) return false;

    // Moves on only after a full read, so a failed one is tried again from the same frame.
    nextFrame_ += frames;
    alBufferData(buffer, clip_.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(frames * clip_.frameSize()), clip_.sampleRate);
    alSourceQueueBuffers(source_, 1, &buffer);
    return true;
}

}  // namespace vellaro
