// vellaro-bake-sounds RECIPES OUT: synthesises every effect and track that the recipes describe.
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <set>
#include <thread>

#include "lab/sound/composer.h"
#include "lab/sound/mastering.h"
#include "lab/sound/wave_writer.h"

namespace vellaro::synth {
namespace {

// RMS decibels: of an effect as it is heard, that is under its import volume, and of a track's file.
constexpr float effectLoudness = -25;
constexpr float trackLoudness = -12;

// Besides their own chance, the variants of an effect differ this much in pitch.
constexpr float variantTunes[] = {1, 0.93f, 1.07f, 0.87f};

struct LibraryEntry {
    float importVolume;
    std::vector<std::string> clips;
};

// Each EFFECT line of effects.inc becomes one entry: the field is dropped, and the arguments after
// the volume become the clip names. A clip added there needs a recipe before anything bakes again,
// since listJobs insists on one.
const LibraryEntry library[] = {
#define EFFECT(field, importVolume, ...) {importVolume, {__VA_ARGS__}},
#include "engine/audio/effects.inc"
#undef EFFECT
};

// Refers to a recipe inside the Cookbook, so the book must outlive its jobs and its vectors must
// not grow meanwhile. An effect has one job for each of its names; a track has one job, with
// variant 0.
struct Job {
    const Recipe& recipe;
    size_t variant;
    bool isTrack;

    const std::string& name() const { return recipe.names[variant]; }
};

float importVolumeOf(const Job& job) {
    for (const LibraryEntry& entry : library)
        if (std::ranges::count(entry.clips, job.name()) > 0) return entry.importVolume;
    throw RecipeError(job.recipe.where, "the audio library has no clip " + job.name());
}

Tape bake(const Cookbook& book, const Job& job) {
    const Recipe& recipe = job.recipe;
    // The echo time is a divisor in the room's losses, so it must be above zero.
    if (recipe.length < 0.05f || recipe.echo <= 0) throw RecipeError(recipe.where, "length or echo is too short");
    Tape tape{std::vector(job.isTrack ? 2 : 1, Signal(samplesIn(recipe.length))), recipe.loop > 0};
    Dice dice(job.name());
    Performer performer{book, tape, dice};
    if (job.isTrack) {
        compose(recipe, performer);
    } else {
        // The fifth variant comes round to tune 1 again and differs from the first by chance
        // alone.
        const Manner manner{.tune = variantTunes[job.variant % std::size(variantTunes)], .span = recipe.length};
        for (const Layer& layer : recipe.layers) performer.play(layer, manner);
    }

    // The order matters: the room's tail must be in the tape before its end is faded, and the
    // loudness is measured last, on what will be stored.
    addRoom(tape, recipe.room, recipe.echo);
    cleanEnds(tape, job.isTrack ? 0.5f : 0.001f, job.isTrack ? 5 : recipe.length / 5);
    // An import volume of 0.5 adds about 6 dB, so the file is baked at -19 dB to be heard at -25.
    const float loudness = job.isTrack ? trackLoudness : effectLoudness - 20 * std::log10(importVolumeOf(job));
    setLoudness(tape, loudness + recipe.level);
    return tape;
}

// Tracks come first: they take longest, and the short effects then fill the threads evenly.
std::vector<Job> listJobs(const Cookbook& book) {
    std::vector<Job> jobs;
    for (const Recipe& track : book.tracks) jobs.push_back({track, 0, true});
    for (const Recipe& effect : book.effects)
        for (size_t variant = 0; variant < effect.names.size(); ++variant) jobs.push_back({effect, variant, false});

    // Both checks run before any clip is baked. An effect that the library lacks passes here and
    // fails later, in importVolumeOf.
    std::set<std::string> names;
    for (const Job& job : jobs)
        if (!names.insert(job.name()).second) throw RecipeError(job.recipe.where, "second recipe for " + job.name());
    for (const LibraryEntry& entry : library)
        for (const std::string& clip : entry.clips)
            if (!names.contains(clip)) throw std::runtime_error("no recipe for the clip " + clip);
    return jobs;
}

void bakeAll(const std::filesystem::path& recipes, const std::filesystem::path& out) {
    const Cookbook book = readCookbook(recipes);
    const std::vector<Job> jobs = listJobs(book);
    // Workers draw job numbers from this counter, so no job is baked twice. It is declared before
    // the workers because the futures of std::async wait in their destructors: if get throws, the
    // other threads can still use it and the jobs.
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++)
            writeWave(out / (jobs[i].isTrack ? "Soundtrack" : "Sfx") / (jobs[i].name() + ".wav"), bake(book, jobs[i]));
    };
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    // Without the explicit policy the work could be deferred and then run one after another inside
    // get.
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // An exception ends only its own worker, while the others go on through the jobs. It is thrown
    // again here.
    for (auto& worker : workers) worker.get();
}

}  // namespace
}  // namespace vellaro::synth

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: vellaro-bake-sounds RECIPES OUT\n");
        return 2;
    }
    try {
        vellaro::synth::bakeAll(argv[1], argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
