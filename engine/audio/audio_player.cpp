/*
 * Plays effects on pooled or object-owned sources and fades them out when they are stopped. A
 * sound borrows or receives a source, play() chooses a variant and volume for it, and stop() only
 * queues a fade that update() carries out over the following frames. init() must come first, since
 * it creates the pool and the two music sources. The fade list refers to sources, so starting a
 * source again has to take it off that list.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>

#include "engine/audio/music.h"
#include "engine/progress/player_save.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/runtime.h"

namespace vellaro::AudioPlayer {
namespace {

constexpr std::string_view sfxVolume = "SfxVolume";
constexpr std::string_view musicVolume = "MusicVolume";
constexpr float switchedOff = -144;  // decibels

// Holds the source and not the sound, which is a value that may be moved or gone before the fade is over.
struct FadingStop {
    Handle<AudioSource> source;
    float playedVolume;
    double stopTimestamp;
};

bool initialized = false;
std::array<Handle<AudioSource>, 10> sources2D;
std::vector<FadingStop> stoppingSounds;

void applySwitches(bool soundEnabled, bool musicEnabled) {
    // 0 decibels leaves the group at its own level.
    masterMixer.setParameter(sfxVolume, soundEnabled ? 0 : switchedOff);
    masterMixer.setParameter(musicVolume, musicEnabled ? 0 : switchedOff);
}

const Runtime::Hook hook = Runtime::onReset([] {
    initialized = false;
    stoppingSounds.clear();
    applySwitches(true, true);
});

AudioSource& addSource(GameObject& object, std::string_view group) {
    AudioSource& source = object.add<AudioSource>();
    assignSourceToGroup(source, group);
    return source;
}

void updateFadingStops() {
    for (FadingStop& fade : stoppingSounds) {
        // The object that owned the source may have been destroyed during the fade; the entry is
        // then dropped below.
        if (!fade.source) continue;
        // With a stop time of 0.1 s, a sound played at 0.8 has a share of 0.75 after 0.025 s and
        // is set to 0.6.
        const float share = 1 - Time::since(fade.stopTimestamp) / DEFAULT_SOUND_STOP_TIME;
        if (share > 0) {
            fade.source->volume = fade.playedVolume * share;
        } else {
            fade.source->stop();
            fade.source = nullptr;
        }
    }
    std::erase_if(stoppingSounds, [](const FadingStop& fade) { return !fade.source; });
}

}  // namespace

AudioMixer masterMixer{{GROUP_SFX, sfxVolume}, {GROUP_MUSIC, musicVolume}};

void init() {
    if (initialized) return;
    GameObject& object = GameObject::create("AudioPlayer");
    // The pool has to outlast scene changes, because `initialized` stays true and init() would not
    // build it again.
    object.survivesLoads = true;
    for (Handle<AudioSource>& source : sources2D) source = addSource(object, GROUP_SFX);
    // Two sources, because a crossfade plays the old and the new track at once.
    initMusic(addSource(object, GROUP_MUSIC), addSource(object, GROUP_MUSIC));
    stoppingSounds.reserve(sources2D.size());
    initialized = true;
}

void update() {
    // The switches are read every frame, so a changed setting takes effect at the next update
    // without any notification.
    applySwitches(PlayerSave::current.soundEnabled, PlayerSave::current.musicEnabled);
    updateFadingStops();
    updateMusic();
}

void assignSourceToGroup(AudioSource& source, std::string_view group) { source.group = masterMixer.findGroup(group); }

// Each call adds another source to the object, and the distances are copied at that moment, so
// later changes to the sound's distances do not reach it.
void create3DSource(Sound& sound, GameObject& object) {
    if (!sound) return;
    AudioSource& source = addSource(object, GROUP_SFX);
    source.spatialBlend = 1;
    source.minDistance = sound.minDistance;
    source.maxDistance = sound.maxDistance;
    sound.source = source;
}

// A source that is still fading out counts as busy. When none is idle, the sound keeps whatever
// source it had before.
void play2D(Sound& sound) {
    const auto idle =
        std::ranges::find_if(sources2D, [](const auto& source) { return source && !source->isPlaying(); });
    if (!sound || idle == sources2D.end()) return;
    sound.source = *idle;
    // Its last borrower may have muted it.
    sound.source->mute = false;
    play(sound);
}

void play(Sound& sound) {
    if (!sound || sound.loaded->empty() || !sound.source) return;
    Random& random = Random::cosmetic;
    // The result indexes the variants, so the range relies on its upper end being excluded.
    sound.clipIndex = random.range(0, static_cast<int>(sound.loaded->size()));
    const float loudest = getSoundMaxVolume(sound, sound.clipIndex);
    // With an import volume of 0.8 and a maximum of 0.5 the loudest is 0.4, and the played volume
    // lies between 0.36 and 0.4.
    sound.playedVolume = random.range(loudest - VOLUME_VARIATION_PERCENTAGE * loudest, loudest);

    AudioSource& source = *sound.source;
    source.clip = (*sound.loaded)[sound.clipIndex].clip;
    source.loop = sound.loop;
    source.volume = sound.playedVolume;
    source.play(sound.randomDelayStart > 0 ? random.range(sound.randomDelayStart, sound.randomDelayEnd) : 0);
    // Without this, a fade begun for the source's previous sound would go on and silence the new
    // one.
    std::erase_if(stoppingSounds, [&](const FadingStop& fade) { return fade.source == sound.source; });
}

// A second stop during the fade is ignored, so calling this every frame does not keep restarting
// the fade.
void stop(const Sound& sound) {
    if (!sound.source || std::ranges::count(stoppingSounds, sound.source, &FadingStop::source) > 0) return;
    stoppingSounds.push_back({sound.source, sound.playedVolume, Time::now()});
}

// Sources that do not loop are left to play to their end.
void stopLoopingSounds() {
    for (const Handle<AudioSource>& source : sources2D)
        if (source && source->loop) source->stop();
}

float getSoundMaxVolume(const Sound& sound, int clipIndex) {
    if (!sound || clipIndex < 0 || clipIndex >= std::ssize(*sound.loaded)) return 0;
    return (*sound.loaded)[clipIndex].importVolume * sound.maxVolume;
}

}  // namespace vellaro::AudioPlayer
