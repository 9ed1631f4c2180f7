// The one audio service of the process: plays and stops sounds, runs the music, and obeys the player's two switches.
// Its times are engine time, so sound goes on while the level clock is paused.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/audio/sound.h"

namespace vellaro {

struct Soundtrack {
    LoadedAudioClip loaded;
    float maxVolume = 1;
};

namespace AudioPlayer {

inline constexpr std::string_view GROUP_SFX = "Sfx";
inline constexpr std::string_view GROUP_MUSIC = "Music";
inline constexpr float MUSIC_VOL_MOD = 0.3f;
inline constexpr float VOLUME_VARIATION_PERCENTAGE = 0.1f;
inline constexpr float DEFAULT_CROSSFADE_TIME = 10;
inline constexpr float DEFAULT_SOUND_STOP_TIME = 0.1f;

extern AudioMixer masterMixer;

// After AudioLib::load; only the first call does anything.
void init();
// Once a frame.
void update();

// Effects. A sound without variants or without a source is ignored throughout.

void assignSourceToGroup(AudioSource& source, std::string_view group);
// Gives the sound a source of its own, for as long as the object lives.
void create3DSource(Sound& sound, GameObject& object);
// Plays on the first idle source of a pool of ten; when all are busy the sound is skipped.
void play2D(Sound& sound);
inline void play2D(const Sound& sound) {
    Sound once = sound;
    play2D(once);
}
// Plays a random variant, a little softer or not, on the sound's source.
void play(Sound& sound);
// Fades the sound's source out, whatever it plays by now.
void stop(const Sound& sound);
// Ends the looping 2D sounds, which would otherwise outlive their scene.
void stopLoopingSounds();
// The variant's import volume times the sound's maximum; 0 when there is no such variant.
float getSoundMaxVolume(const Sound& sound, int clipIndex);

// Music

enum class SoundtrackState { STOPPED, PLAYING, IN_TRANSITION };

extern std::array<Soundtrack, 1> menuSoundtracks;
extern std::array<Soundtrack, 11> gameSoundtracks;
extern SoundtrackState soundtrackState;
extern Handle<AudioSource> activeSoundtrackSource;
extern Handle<AudioSource> nextSoundtrackSource;

// Starts a random track of the list, which must outlast the music, and then goes through it in order.
void playSoundtracks(std::span<const Soundtrack> list);
// At once, without a fade.
void stopSoundtrack();

}  // namespace AudioPlayer
}  // namespace vellaro
