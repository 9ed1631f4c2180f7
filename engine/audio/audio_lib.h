// The game's sound effects and music by name: `Sound(AudioLib::stoneClick)`. The effects are listed in effects.inc.
#pragma once

#include <optional>
#include <string_view>

#include "engine/audio/sound.h"

namespace vellaro {

namespace AudioLib {

inline constexpr std::string_view DIRECTORY_SFX = "Sfx";
inline constexpr std::string_view DIRECTORY_SOUNDTRACK = "Soundtrack";

extern bool loaded;

#define EFFECT(field, ...) extern ClipVariants field;
#include "engine/audio/effects.inc"
#undef EFFECT

extern LoadedAudioClip menuSoundtrack1;
extern LoadedAudioClip gameSoundtrack1, gameSoundtrack2, gameSoundtrack3, gameSoundtrack4, gameSoundtrack5,
    gameSoundtrack6, gameSoundtrack7, gameSoundtrack8, gameSoundtrack9, gameSoundtrack10, gameSoundtrack11;

// Fills every field, the first time only.
void load();
// An effect comes from the resources, anything else from the published music.
LoadedAudioClip load(std::string_view name, float volume, std::string_view directory);

}  // namespace AudioLib

// The music that the main menu's scene brings along:
// { type = "MusicReferences", music = {"VL4 Corona", ...} }, or without `music` for every track of the library.
class MusicReferences : public Component {
public:
    using Clips = std::vector<const AudioClip*>;

    // Until it is published, as when a level is opened directly, tracks are looked for among the resources.
    static std::optional<Clips> musicRefs;

    Clips music;

    void init() const { musicRefs = music; }
};

}  // namespace vellaro
