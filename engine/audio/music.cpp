/*
 * Plays a list of tracks endlessly, blending each into the next. Two sources take turns: the
 * active one is heard while the next one waits, and a finished crossfade swaps the handles. The
 * state decides what updateMusic does: PLAYING watches for the end of the track, IN_TRANSITION
 * moves both volumes, and STOPPED does nothing. initMusic has to supply the sources and tracks
 * before playSoundtracks can start anything.
 */
#include "engine/audio/music.h"

#include "engine/audio/audio_lib.h"
#include "engine/audio/audio_player.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/runtime.h"

namespace vellaro::AudioPlayer {

std::array<Soundtrack, 1> menuSoundtracks;
std::array<Soundtrack, 11> gameSoundtracks;
SoundtrackState soundtrackState = SoundtrackState::STOPPED;
Handle<AudioSource> activeSoundtrackSource;
Handle<AudioSource> nextSoundtrackSource;

namespace {

// Seconds for the change to another list, shorter than the ten between tracks of one list.
constexpr float listChangeTime = 3;
// A crossfade is over when the old track is down to this share of its volume.
constexpr float fadedShare = 0.15f;

// A view of the caller's list, read again at every change of track.
std::span<const Soundtrack> soundtracks;
size_t activeSoundtrack = 0;
float crossfadeTime = 0;
double transitionStart = 0;

const Runtime::Hook hook = Runtime::onReset([] { soundtrackState = SoundtrackState::STOPPED; });

// A source knows only its clip, so the volume settings are found through it. The menu list is
// searched first: a clip that is in both lists gets the menu's settings. An unknown clip falls
// back to the first game track.
const Soundtrack& getSoundtrackWithClip(const AudioClip* clip) {
    for (const auto list : {std::span<const Soundtrack>(menuSoundtracks), std::span<const Soundtrack>(gameSoundtracks)})
        for (const Soundtrack& soundtrack : list)
            if (soundtrack.loaded.clip == clip) return soundtrack;
    return gameSoundtracks[0];
}

// A track with both volumes at 1 plays at 0.3.
float getSoundtrackMaxVolume(const Soundtrack& soundtrack) {
    return soundtrack.loaded.importVolume * soundtrack.maxVolume * MUSIC_VOL_MOD;
}

void start(AudioSource& source, const Soundtrack& soundtrack, float volume) {
    source.clip = soundtrack.loaded.clip;
    source.volume = volume;
    source.play();
}

// A transition that is already running keeps its start, so the outgoing track does not swell again.
void transitionToSoundtrack(const Soundtrack& soundtrack, float seconds) {
    start(*nextSoundtrackSource, soundtrack, 0);
    // The new length applies to a kept start too. If a list change comes 2 s into a ten-second
    // fade, progress goes from 0.2 to 2/3 at the next update.
    crossfadeTime = seconds;
    if (soundtrackState != SoundtrackState::IN_TRANSITION) transitionStart = Time::now();
    soundtrackState = SoundtrackState::IN_TRANSITION;
}

void moveOnNearTheEnd() {
    const AudioSource& active = *activeSoundtrackSource;
    // A looping track has no end to prepare for.
    if (active.loop) return;
    // A track can run out unnoticed, in a scene that does not update the player.
    const double remaining = active.isPlaying() ? active.playback().clip->length() - active.time() : 0;
    if (remaining >= DEFAULT_CROSSFADE_TIME) return;
    // Wraps to the beginning: in a list of eleven, 10 is followed by 0. A list of one crossfades
    // into itself.
    activeSoundtrack = (activeSoundtrack + 1) % soundtracks.size();
    transitionToSoundtrack(soundtracks[activeSoundtrack], DEFAULT_CROSSFADE_TIME);
}

void crossfade() {
    AudioSource& outgoing = *activeSoundtrackSource;
    AudioSource& incoming = *nextSoundtrackSource;
    const float outgoingVolume = getSoundtrackMaxVolume(getSoundtrackWithClip(outgoing.clip));
    const float incomingVolume = getSoundtrackMaxVolume(getSoundtrackWithClip(incoming.clip));
    const float progress = clamp01(Time::since(transitionStart) / crossfadeTime);
    outgoing.volume = outgoingVolume * (1 - progress);
    incoming.volume = incomingVolume * progress;
    // The fade ends once progress passes 0.85, which is after about 8.5 of ten seconds. The
    // incoming track is then raised from there to its full volume.
    if (outgoing.volume >= fadedShare * outgoingVolume) return;

    outgoing.stop();
    outgoing.volume = 0;
    incoming.volume = incomingVolume;
    // From here on the active handle is again the source that is heard, and the silent one is free
    // for the next track.
    std::swap(activeSoundtrackSource, nextSoundtrackSource);
    soundtrackState = SoundtrackState::PLAYING;
}

}  // namespace

// The clips are copied out of the library's fields, so AudioLib::load has to have filled them
// already. Assigning whole entries also puts every track's maxVolume back to 1.
void initMusic(AudioSource& first, AudioSource& second) {
    using namespace AudioLib;
    activeSoundtrackSource = first;
    nextSoundtrackSource = second;
    menuSoundtracks[0] = {menuSoundtrack1};
    size_t place = 0;
    for (const LoadedAudioClip& track :
         {gameSoundtrack1, gameSoundtrack2, gameSoundtrack3, gameSoundtrack4, gameSoundtrack5, gameSoundtrack6,
          gameSoundtrack7, gameSoundtrack8, gameSoundtrack9, gameSoundtrack10, gameSoundtrack11})
        gameSoundtracks[place++] = {track};
}

void updateMusic() {
    if (soundtrackState == SoundtrackState::PLAYING)
        moveOnNearTheEnd();
    else if (soundtrackState == SoundtrackState::IN_TRANSITION)
        crossfade();
}

void playSoundtracks(std::span<const Soundtrack> list) {
    // Before initMusic there is no source, and the request is dropped.
    if (list.empty() || !activeSoundtrackSource) return;
    soundtracks = list;
    activeSoundtrack = static_cast<size_t>(Random::cosmetic.range(0, static_cast<int>(list.size())));
    const Soundtrack& picked = list[activeSoundtrack];
    // Music that is already sounding is faded over, even if the same track was picked; only
    // silence is followed by an immediate start at full volume.
    if (soundtrackState != SoundtrackState::STOPPED) return transitionToSoundtrack(picked, listChangeTime);
    start(*activeSoundtrackSource, picked, getSoundtrackMaxVolume(picked));
    soundtrackState = SoundtrackState::PLAYING;
}

void stopSoundtrack() {
    // Both sources are stopped, since either may be sounding in the middle of a crossfade.
    for (const Handle<AudioSource>& source : {activeSoundtrackSource, nextSoundtrackSource})
        if (source) source->stop();
    soundtrackState = SoundtrackState::STOPPED;
}

}  // namespace vellaro::AudioPlayer
