// The recipes of content/sounds/ as data. The README there describes their language.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace vellaro::synth {

// One indented line: an instrument or a voice, and how it is played. Seconds, hertz and decibels throughout.
struct Layer {
    std::string source;
    std::string role;   // In a track only: which part it plays.
    std::string where;  // File and line, for messages.

    // Any layer.
    float at = 0, gain = 0, tune = 1, stretch = 1, span = 0;
    float count = 1, every = 0, over = 0, density = 0, scatter = 0, fade = 0, climb = 1;

    // Instruments.
    float pitch = 440, to = 0, attack = 0.001f, hold = 0, decay = 0.2f, steady = 0;
    float width = 1, rough = 0, wander = 0, rate = 20;
    float bright = 0, ratio = 1, vibrato = 0, tremolo = 0;

    // Parts of a track.
    float octave = 0, beats = 1, chance = 1;
};

// A heading with its layers: a voice, an effect with its variants, or a track.
struct Recipe {
    std::vector<std::string> names;
    std::string where;
    std::vector<Layer> layers;

    float length = 1, loop = 0, level = 0, room = 0.1f, echo = 0.7f;

    // Tracks.
    float key = 0, mode = 1, tempo = 60, meter = 4;
    std::vector<int> chords;  // The degree of each chord's root, from 0.
};

struct Cookbook {
    std::map<std::string, Recipe> voices;
    std::vector<Recipe> effects;
    std::vector<Recipe> tracks;
};

struct RecipeError : std::runtime_error {
    RecipeError(const std::string& where, const std::string& what) : runtime_error(where + ": " + what) {}
};

// Reads every .txt file of the folder. Throws RecipeError.
Cookbook readCookbook(const std::filesystem::path& folder);

}  // namespace vellaro::synth
