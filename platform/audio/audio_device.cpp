#include "platform/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

#include "platform/audio/audio_source.h"
#include "platform/audio/voice.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/runtime.h"

namespace vellaro::Audio {
namespace {

// Cutting a voice off would click, so it is turned down and given this long to get there.
constexpr int releaseSteps = 6;

// A source that finds no channel free plays unheard until one is.
struct Channel {
    Handle<AudioSource> source;
    uint32_t serial = 0;
    std::optional<Voice> voice;
    int stepsSinceRelease = 0;
};

struct Device {
    ALCdevice* handle;
    ALCcontext* context;
    std::array<Channel, 96> channels;
};

Device* device = nullptr;

bool adopt(ALCdevice* handle, const ALCint* attributes) {
    if (!handle) return false;
    ALCcontext* context = alcCreateContext(handle, attributes);
    if (!context) {
        alcCloseDevice(handle);
        return false;
    }
    alcMakeContextCurrent(context);
    // The sources work out their own roll-off; the device only gives them a direction.
    alDistanceModel(AL_NONE);
    device = new Device{handle, context, {}};
    return true;
}

// On a machine without a sound card the drivers print a screenful, where one warning says it all.
ALCdevice* openQuietly() {
    const int standardError = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    if (standardError >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* handle = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    close(nowhere);
    return handle;
}

const GameObject* findListener() {
    for (const AudioListener* listener : AudioListener::all())
        if (listener->running()) return &listener->object();
    const Handle<Camera> camera = Camera::main();
    return camera ? &camera->object() : nullptr;
}

bool sounds(const AudioSource& source) { return source.isPlaying() && Time::now() >= source.playback().start; }

void freeFinishedChannels() {
    for (Channel& channel : device->channels) {
        if (!channel.voice) continue;
        const AudioSource* source = channel.source.get();
        if (source && sounds(*source) && source->playback().serial == channel.serial) continue;
        channel.source = nullptr;
        channel.voice->silence();
        if (++channel.stepsSinceRelease > releaseSteps) channel.voice.reset();
    }
}

Channel* findChannel(auto wanted) {
    const auto channel = std::ranges::find_if(device->channels, wanted);
    return channel == device->channels.end() ? nullptr : &*channel;
}

void sound(AudioSource& source, const GameObject* listener) {
    Vector3 offset;
    if (listener && source.spatialBlend > 0) {
        const Vector3 away = source.object().position() - listener->position();
        offset = {dot(away, listener->right()), dot(away, listener->up()), dot(away, listener->forward())};
    }
    float gain = source.gainAt(offset.length());
    const AudioClip& clip = *source.playback().clip;

    Channel* channel = findChannel([&](const Channel& each) { return each.source.get() == &source; });
    if (!channel) {
        // Levels keep many sources playing out of earshot.
        if (gain == 0) return;
        channel = findChannel([](const Channel& each) { return !each.voice; });
        if (!channel) return;
        channel->stepsSinceRelease = 0;
        channel->source = source;
        channel->serial = source.playback().serial;
        // A sound that has only just begun keeps its attack; one that is joined midway fades in.
        const bool midway = source.time() > 1.5f * Time::deltaTime;
        channel->voice.emplace(clip, midway ? source.time() : 0);
        if (midway) gain = 0;
    }
    // A seamless clip is fed round in case it is started again; if it is not, the clock ends it.
    channel->voice->update(gain, offset.normalized(), source.loop || clip.seamless);
}

void update() {
    if (!device) return;
    freeFinishedChannels();
    const GameObject* listener = findListener();
    for (AudioSource* source : AudioSource::all())
        if (sounds(*source)) sound(*source, listener);
}

const Runtime::Hook hook = Runtime::everyStep(Runtime::Phase::AfterUpdate, update);

}  // namespace

bool openDevice() {
    closeDevice();
    if (adopt(openQuietly(), nullptr)) return true;
    Log::warning("No sound device: playing without sound");
    return false;
}

void closeDevice() {
    if (!device) return;
    for (Channel& channel : device->channels) channel.voice.reset();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(device->context);
    alcCloseDevice(device->handle);
    delete device;
    device = nullptr;
}

void setPaused(bool paused) {
    if (device) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device->handle);
}

bool openLoopbackDevice() {
    closeDevice();
    const ALCint attributes[] = {ALC_FREQUENCY,
                                 loopbackRate,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 0};
    return adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

void renderLoopback(std::span<float> samples) {
    if (device) alcRenderSamplesSOFT(device->handle, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}  // namespace vellaro::Audio
