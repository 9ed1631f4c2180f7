/*
 * Reads the recipe files line by line into a Cookbook. An unindented line opens a recipe through
 * addHeading, and the indented lines below it become its layers through parseLayer. Both rely on
 * parseLine, which separates settings from plain words and stores the settings through a table of
 * member pointers. Sources are kept as mere names here and looked up when they are played, so a
 * voice may be defined after its use or in another file.
 */
#include "lab/sound/recipe.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>

namespace vellaro::synth {
namespace {

// Maps a setting's name to the member that holds it, which lets one parser fill both layers and
// headings. Every setting is therefore a float, switches included.
template <class T>
using Settings = std::map<std::string, float T::*>;

// clang-format off
const Settings<Layer> layerSettings = {
    {"at", &Layer::at}, {"gain", &Layer::gain}, {"tune", &Layer::tune}, {"stretch", &Layer::stretch},
    {"span", &Layer::span}, {"count", &Layer::count}, {"every", &Layer::every}, {"over", &Layer::over},
    {"density", &Layer::density}, {"scatter", &Layer::scatter}, {"fade", &Layer::fade}, {"climb", &Layer::climb},
    {"pitch", &Layer::pitch}, {"to", &Layer::to}, {"attack", &Layer::attack}, {"hold", &Layer::hold},
    {"decay", &Layer::decay}, {"steady", &Layer::steady}, {"width", &Layer::width}, {"rough", &Layer::rough},
    {"wander", &Layer::wander}, {"rate", &Layer::rate}, {"bright", &Layer::bright}, {"ratio", &Layer::ratio},
    {"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo}, {"octave", &Layer::octave},
    {"beats", &Layer::beats}, {"chance", &Layer::chance},
};
const Settings<Recipe> headingSettings = {
    {"length", &Recipe::length}, {"loop", &Recipe::loop}, {"level", &Recipe::level}, {"room", &Recipe::room},
    {"echo", &Recipe::echo}, {"key", &Recipe::key}, {"mode", &Recipe::mode}, {"tempo", &Recipe::tempo},
    {"meter", &Recipe::meter},
};
// clang-format on

const std::set<std::string> switches = {"loop", "steady"};
// Holds names from both tables. Zero is accepted for every setting here, so a value that must be
// above zero needs its own check, as length and echo have in bake.
const std::set<std::string> mayBeNegative = {"gain", "fade", "level", "octave", "key"};

float parseValue(const std::string& name, std::string_view text, const std::string& where) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The number must fill the whole text, so both \"0.5s\" and an empty value are refused. The
    // last test is needed because from_chars also accepts \"inf\" and \"nan\".
    if (error != std::errc{} || end != text.end() || !std::isfinite(value))
        throw RecipeError(where, name + " needs a number");
    if (value < 0 && !mayBeNegative.contains(name)) throw RecipeError(where, name + " cannot be negative");
    return value;
}

// Stores the line's settings in the target and returns its other words.
template <class T>
std::vector<std::string> parseLine(const std::string& line, const Settings<T>& settings, T& target) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    // std::quoted keeps a name with spaces together when it stands in double quotes.
    for (std::string word; stream >> std::quoted(word);) {
        // A bare \"loop\" becomes \"loop=1\" and then takes the ordinary path. \"loop=0\" is not
        // in the set and passes unchanged, so a switch can also be written as off.
        if (switches.contains(word)) word += "=1";
        const size_t equals = word.find('=');
        if (equals == std::string::npos) {
            words.push_back(word);
            continue;
        }
        const std::string name = word.substr(0, equals);
        if (!settings.contains(name)) throw RecipeError(target.where, "unknown setting " + name);
        target.*settings.at(name) = parseValue(name, std::string_view(word).substr(equals + 1), target.where);
    }
    return words;
}

Layer parseLayer(const std::string& line, const std::string& where) {
    // The place is filled in first because parseLine takes it from the target for its messages.
    Layer layer{.where = where};
    const std::vector<std::string> words = parseLine(line, layerSettings, layer);
    if (words.empty() || words.size() > 2) throw RecipeError(where, "expected one instrument or voice");
    // With two words the first is the role and the last the source; settings may stand anywhere
    // among them.
    layer.source = words.back();
    if (words.size() == 2) layer.role = words.front();
    return layer;
}

int parseChord(const std::string& word, const std::string& where) {
    if (word.size() != 1 || word[0] < '1' || word[0] > '7') throw RecipeError(where, "a chord is a degree, 1 to 7");
    return word[0] - '1';
}

// The reference points into the book, so that readFile can add layers to the stored recipe. For
// effects and tracks it holds only until the next heading of the same kind, which may move the
// vector's elements.
Recipe& addHeading(Cookbook& book, const std::string& line, const std::string& where) {
    Recipe recipe{.where = where};
    const std::vector<std::string> words = parseLine(line, headingSettings, recipe);
    if (words.size() < 2) throw RecipeError(where, "expected a kind and a name");
    // For a sound these are its variants. For a track the chord words land here too, and only the
    // first entry serves as its name.
    recipe.names.assign(words.begin() + 1, words.end());

    if (words[0] == "sound") return book.effects.emplace_back(recipe);
    if (words[0] == "track") {
        for (size_t i = 2; i < words.size(); ++i) recipe.chords.push_back(parseChord(words[i], where));
        return book.tracks.emplace_back(recipe);
    }
    if (words[0] != "voice") throw RecipeError(where, "expected voice, sound or track");
    // Only voices are checked for duplicates here, as emplace would silently keep the older one;
    // listJobs checks the clips.
    const auto [voice, isNew] = book.voices.emplace(words[1], recipe);
    if (!isNew) throw RecipeError(where, "second voice named " + words[1]);
    return voice->second;
}

void readFile(Cookbook& book, const std::filesystem::path& path) {
    std::ifstream file(path);
    // Starts empty for each file, so layers cannot continue a recipe from another file.
    Recipe* recipe = nullptr;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        const std::string where = fmt::format("{}:{}", path.string(), ++number);
        line = line.substr(0, line.find('#'));
        // Counting \\r as blank lets empty lines in files with Windows line ends be skipped. An
        // empty line does not end a recipe.
        const size_t indent = line.find_first_not_of(" \t\r");
        if (indent == std::string::npos) continue;
        if (indent > 0 && !recipe) throw RecipeError(where, "a layer needs a heading above it");
        if (indent > 0)
            recipe->layers.push_back(parseLayer(line, where));
        else
            recipe = &addHeading(book, line, where);
    }
}

}  // namespace

Cookbook readCookbook(const std::filesystem::path& folder) {
    Cookbook book;
    // The order of the files is unspecified. It can change the order of the jobs but not the
    // sounds, since each clip seeds its own dice.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt") readFile(book, entry.path());
    return book;
}

}  // namespace vellaro::synth
