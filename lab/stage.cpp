/*
 * Runs scenes of the game one step at a time and gathers what they log. The constructor redirects
 * the data folder and the log, both shared by the whole process, and the destructor puts them
 * back, so nested stages must end in reverse order. After open, the methods run, runUntil and
 * settle all advance through step, which checks for errors and watches the scene that follow last
 * recorded.
 */
#include "lab/stage.h"

#include "engine/level_flow.h"
#include "engine/level_table.h"
#include "frontend/campaign.h"
#include "lab/failure.h"
#include "lab/names.h"
#include "platform/core/clock.h"
#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"

namespace vellaro::Lab {
namespace {

// Longer than any cut scene.
constexpr float longestSettling = 120;

constexpr int neverRestored[] = {Menu::VELLARO_1_SECRET_LEVEL, Menu::VELLARO_2_SECRET_LEVEL,
                                 Menu::VELLARO_3_SECRET_LEVEL, Menu::VELLARO_4_SECRET_LEVEL};

}  // namespace

std::string levelScene(int levelId) { return fmt::format("Level{}", levelId); }

Stage::Stage(const StageOptions& options) : options_(options), formerDataFolder_(Device::dataFolder) {
    const std::string folder = options.dataFolder.empty() ? Files::makeTemporaryFolder() : options.dataFolder;
    if (folder.empty() || !Files::makeFolder(folder)) fail("cannot make the data folder \"{}\"", folder);
    Device::dataFolder = folder;
    Screen::width = options.width;
    Screen::height = options.height;
    Runtime::reset(options.seed);
    // The listener holds this object's address, so the stage must stay where it is while it
    // listens.
    formerListener_ = Log::setListener([this](Log::Level level, std::string_view line) { hear(level, line); });
}

Stage::~Stage() {
    Runtime::reset();
    Log::setListener(formerListener_);
    // Must come before the old folder is restored, or that one would be removed instead. A folder
    // that the caller named is kept.
    if (options_.dataFolder.empty()) Files::removeFolder(Device::dataFolder);
    Device::dataFolder = formerDataFolder_;
}

void Stage::hear(Log::Level level, std::string_view line) {
    const bool badName = level == Log::Level::Warning && line.find("bad name") != line.npos;
    if (level == Log::Level::Error || badName) {
        // Errors are kept once each and not printed here. A warning is printed the first time, and
        // its repeats only when verbose.
        if (!contains(errors_, line)) errors_.emplace_back(line);
    } else if (level == Log::Level::Warning && !contains(warnings_, line)) {
        warnings_.emplace_back(line);
        Log::writeToStandardError(level, line);
    } else if (options_.verbose) {
        Log::writeToStandardError(level, line);
    }
}

void Stage::open(const std::string& scene) {
    Scenes::load(scene);
    Runtime::step();
    if (Scenes::active() != scene) fail("{} does not load: {}", scene, Scenes::failure());
    follow();
    if (!options_.tolerant) requireNoErrors();
}

// Takes the active scene as the one to watch. Level 0 stands for a scene without a level.
void Stage::follow() {
    scene_ = Scenes::active();
    levelId_ = CameraControls::levelContainer ? CameraControls::levelContainer->levelId : 0;
    finished_ = false;
    stillness_ = {};
}

void Stage::reopen() {
    Runtime::pause(true);
    Runtime::reset(options_.seed);
    open(std::string(scene_));
}

bool Stage::canResume() const {
    const auto& rows = CameraControls::levelDelegates;
    // Level ids count from 1 and rows from 0, so level 3 uses row 2.
    return rows.has(levelId_ - 1) && rows[levelId_ - 1].init && !contains(neverRestored, levelId_);
}

void Stage::step() {
    Runtime::step();
    ++steps_;
    // Checked before the scene is compared, so an error in the very step that leaves the scene
    // still counts. After leaving, neither the stillness nor the callback is served until follow
    // runs again.
    if (!options_.tolerant) requireNoErrors();
    if (Scenes::active() != scene_) return;
    finished_ |= levelId_ != 0 && CameraControls::levelEndTimestamp > 0;
    stillness_.observe();
    if (onStep_) onStep_();
}

void Stage::run(float seconds) {
    for (int steps = roundToInt(seconds * Time::stepsPerSecond); steps > 0; --steps) step();
}

bool Stage::runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step and again after the last, so one that already
    // holds succeeds even with 0 seconds.
    for (int steps = roundToInt(seconds * Time::stepsPerSecond); !condition(); --steps) {
        if (steps <= 0 || ended()) return false;
        step();
    }
    return true;
}

void Stage::settle() {
    stillness_.beginWait();
    // The condition includes ended() because runUntil would otherwise report a finished level as a
    // failure.
    if (!runUntil([this] { return ended() || stillness_.reached(); }, longestSettling)) {
        const std::string_view obstacle = Stillness::obstacle();
        fail("the level does not come to rest in {} s: {}", longestSettling,
             obstacle.empty() ? "it takes the camera again and again" : obstacle);
    }
    stillness_.endWait();
}

void Stage::requireNoErrors() {
    if (!errors_.empty()) fail("the game reported:\n  {}", joined(takeErrors(), "\n  "));
}

bool Stage::ended() const { return finished_ || Scenes::active() != scene_; }

// Counts the steps made by step() across all scenes; the one inside open is left out.
float Stage::secondsPlayed() const { return static_cast<float>(steps_) / Time::stepsPerSecond; }

}  // namespace vellaro::Lab
