// The lab's commands. Each prints its result to standard output, or raises Failure.
#pragma once

#include <limits>
#include <optional>
#include <string>

#include "lab/stage.h"

namespace vellaro::Lab {

struct WalkOptions {
    // "" for the level's own.
    std::string file;
    bool resume = false;
    // Where pictures go, and the lines whose steps get one.
    std::string shots;
    // Tints the pictures by what a tap reaches.
    bool taps = false;
    int firstLine = 0;
    int lastLine = std::numeric_limits<int>::max();
};

struct LookOptions {
    std::string folder;
    // Viewpoints by name; all when empty.
    List<std::string> only;
    // A view of one's own, in place of the viewpoints.
    std::optional<Vector3> from, at;
};

class Walk;
struct WalkResult;

void walkLevel(int levelId, const StageOptions& stageOptions, const WalkOptions& options);
// Plays the walk on its stage and draws it into the folder of the options' pictures.
WalkResult playWithPictures(Walk& walk, const WalkOptions& options);
void walkCampaign(const StageOptions& stageOptions);
// "episode3": the episode's levels in their order of play, on one progress record.
void walkEpisode(int episode, const StageOptions& stageOptions);
void look(const std::string& scene, StageOptions stageOptions, const LookOptions& options);
void listElements(int levelId, StageOptions stageOptions);
void checkLevel(int levelId, StageOptions stageOptions);
void checkFlights(int levelId, const StageOptions& stageOptions);
void runMonkey(int levelId, const StageOptions& stageOptions, int frames);
void bakeHints(int levelId, const StageOptions& stageOptions);
// With a folder for them, also takes a picture in each second of each hint.
void verifyHints(int levelId, const StageOptions& stageOptions, const std::string& shots);
struct BenchOptions {
    // Every viewpoint's drawing, slowest first.
    bool views = false;
    // The parts of the level's load.
    bool phases = false;
};
// Of every level when none is named.
void bench(const List<int>& levelIds, const BenchOptions& options, const StageOptions& stageOptions);

}  // namespace vellaro::Lab
