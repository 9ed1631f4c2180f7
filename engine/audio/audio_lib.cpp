/*
 * Connects the named effect and music fields to their clips. Two tables pair each field with
 * resource names, and load() walks both once, appending effect variants and assigning tracks.
 * Music comes from the list that a MusicReferences component published, if there is one, so
 * publishing has to happen before load() to have an effect. The reset hook empties the fields and
 * withdraws the published list, which lets the next load() start afresh.
 */
#include "engine/audio/audio_lib.h"

#include <fmt/core.h>

#include <array>

#include "platform/scene/description.h"
#include "platform/scene/runtime.h"

namespace vellaro {

std::optional<MusicReferences::Clips> MusicReferences::musicRefs;

namespace AudioLib {

bool loaded = false;

// The same list is expanded again for the effects table below, with another meaning of EFFECT, so
// a field and its table row cannot drift apart.
#define EFFECT(field, ...) constinit ClipVariants field;
#include "engine/audio/effects.inc"
#undef EFFECT

LoadedAudioClip menuSoundtrack1;
LoadedAudioClip gameSoundtrack1, gameSoundtrack2, gameSoundtrack3, gameSoundtrack4, gameSoundtrack5, gameSoundtrack6,
    gameSoundtrack7, gameSoundtrack8, gameSoundtrack9, gameSoundtrack10, gameSoundtrack11;

namespace {

struct Effect {
    ClipVariants& field;
    float importVolume;
    // An effect with fewer than four names leaves the remaining places null, and load() skips
    // those.
    std::array<const char*, 4> names;
};

const Effect effects[] = {
#define EFFECT(field, importVolume, ...) {field, importVolume, {__VA_ARGS__}},
#include "engine/audio/effects.inc"
#undef EFFECT
};

struct Track {
    LoadedAudioClip& field;
    const char* name;
};

const Track tracks[] = {
    {menuSoundtrack1, "VL4 Temple Sunrise"}, {gameSoundtrack1, "VL4 Corona"},
    {gameSoundtrack2, "VL4 Erythraean Sea"}, {gameSoundtrack3, "VL4 Goddess of the dawn"},
    {gameSoundtrack4, "VL4 Helios"},         {gameSoundtrack5, "VL4 Intermezzo 01"},
    {gameSoundtrack6, "VL4 Intermezzo 02"},  {gameSoundtrack7, "VL4 Intermezzo 03"},
    {gameSoundtrack8, "VL4 Sunspots"},       {gameSoundtrack9, "VL4 Temple Sunrise"},
    {gameSoundtrack10, "VL4 Moving Dunes"},  {gameSoundtrack11, "VL4 Drops Of Rain"},
};

const AudioClip* findResource(std::string_view directory, std::string_view name) {
    return AudioClip::find(fmt::format("Audio/{}/{}", directory, name));
}

// Once a list is published, the resources are no longer consulted: a track missing from it gives
// null. Of several clips with the same name the last one wins.
const AudioClip* findMusic(std::string_view name) {
    if (!MusicReferences::musicRefs) return findResource(DIRECTORY_SOUNDTRACK, name);
    const AudioClip* last = nullptr;
    for (const AudioClip* clip : *MusicReferences::musicRefs)
        if (clip && clip->name == name) last = clip;
    return last;
}

void addMusicReferences(GameObject& object, const Value& fields, const Links&) {
    MusicReferences::Clips& music = object.add<MusicReferences>().music;
    for (const Value& name : fields["music"].items()) music.push_back(findResource(DIRECTORY_SOUNDTRACK, name.text()));
    // A description with its own list is taken as written; the whole track table is added only
    // without one.
    if (fields["music"]) return;
    for (const Track& track : tracks) music.push_back(findResource(DIRECTORY_SOUNDTRACK, track.name));
}

const ComponentType musicReferencesType{"MusicReferences", addMusicReferences};

const Runtime::Hook hook = Runtime::onReset([] {
    loaded = false;
    // The vectors are emptied in place because sounds keep pointers to them. Without this, load()
    // would append a second set of variants.
    for (const Effect& effect : effects) effect.field.clear();
    for (const Track& track : tracks) track.field = {};
    MusicReferences::musicRefs.reset();
});

}  // namespace

void load() {
    if (loaded) return;
    for (const Effect& effect : effects)
        for (const char* name : effect.names)
            if (name) effect.field.push_back(load(name, effect.importVolume, DIRECTORY_SFX));
    for (const Track& track : tracks) track.field = load(track.name, 1, DIRECTORY_SOUNDTRACK);
    loaded = true;
}

// A name that is not found still yields an entry, with a null clip, so an effect keeps its number
// of variants.
LoadedAudioClip load(std::string_view name, float volume, std::string_view directory) {
    return {directory == DIRECTORY_SFX ? findResource(directory, name) : findMusic(name), volume};
}

}  // namespace AudioLib
}  // namespace vellaro
