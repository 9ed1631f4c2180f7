// The game without a window: a fresh runtime with a data folder of its own, stepped as fast as the machine allows and
// watched for errors. There is one at a time.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "lab/stillness.h"
#include "platform/core/log.h"

namespace vellaro::Lab {

struct StageOptions {
    int width = 720;
    int height = 1280;
    uint64_t seed = 1;
    // "" for a temporary one.
    std::string dataFolder;
    // Shows the game's information log, and each press.
    bool verbose = false;
    // Errors are kept for requireNoErrors() and do not end the run at once.
    bool tolerant = false;
};

std::string levelScene(int levelId);

class Stage {
public:
    explicit Stage(const StageOptions& options);
    ~Stage();
    Stage(const Stage&) = delete;

    // Loads a scene and takes its first step.
    void open(const std::string& scene);
    // Takes the scene that the game has gone to by itself as the one that is played.
    void follow();
    // What quitting and starting again does: a pause, which saves, then a new runtime and the same scene.
    void reopen();
    // Whether the level has a script and is one that restores its save. It needs no block of its own for that.
    bool canResume() const;

    // A caught error, an error in the log or a name that the scene lacks is a Failure.
    void step();
    void run(float seconds);
    // Steps until the condition holds; false when it has not within that time, or before the level ended.
    bool runUntil(const std::function<bool()>& condition, float seconds);
    // Steps until the level is at rest, or has ended.
    void settle();
    void requireNoErrors();
    List<std::string> takeErrors() { return std::exchange(errors_, {}); }

    const StageOptions& options() const { return options_; }
    // 0 when the scene is no level.
    int levelId() const { return levelId_; }
    // The player has gone through the portal.
    bool finished() const { return finished_; }
    // Finished, or left for another scene.
    bool ended() const;
    float secondsPlayed() const;

    // Has a function called after every step, for as long as it lives.
    class Watch {
    public:
        Watch(Stage& stage, std::function<void()> onStep) : stage_(stage) { stage.onStep_ = std::move(onStep); }
        ~Watch() { stage_.onStep_ = {}; }
        Watch(const Watch&) = delete;

    private:
        Stage& stage_;
    };

private:
    void hear(Log::Level level, std::string_view line);

    StageOptions options_;
    std::string scene_;
    int levelId_ = 0;
    bool finished_ = false;
    int64_t steps_ = 0;
    Stillness stillness_;
    std::function<void()> onStep_;
    List<std::string> errors_, warnings_;

    Log::Listener formerListener_;
    std::string formerDataFolder_;
};

}  // namespace vellaro::Lab
