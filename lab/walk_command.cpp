#include "lab/album.h"
#include "lab/commands.h"
#include "lab/eyes.h"
#include "lab/failure.h"
#include "lab/stopwatch.h"
#include "lab/walk.h"
#include "platform/scene/lua_catalog.h"

namespace vellaro::Lab {
namespace {

WalkResult playWithPictures(Walk& walk, const WalkOptions& options) {
    Album album(options.shots);
    if (options.taps) album.touchUp = paintTaps;
    int stepNumber = 0;
    walk.afterStep = [&](const Step& step) {
        ++stepNumber;
        if (step.line < options.firstLine || step.line > options.lastLine || step.kind == Step::Kind::ExpectView)
            return;
        album.shoot(fmt::format("step{:03}", stepNumber), fmt::format("{}: {}", step.line, step.text));
    };
    try {
        const WalkResult result = walk.play();
        album.closeAndList();
        return result;
    } catch (const Failure& failure) {
        const std::string picture = album.shoot("failure", "FAILED");
        album.closeAndList();
        fail("{}\nthat moment: {}", failure.what(), picture);
    }
}

}  // namespace

void walkLevel(int levelId, const StageOptions& stageOptions, const WalkOptions& options) {
    const Stopwatch stopwatch;
    const Walkthrough walkthrough =
        Walkthrough::read(options.file.empty() ? Walkthrough::fileOf(levelId) : options.file);
    if (options.resume) LuaCatalog::rememberAnswers();
    Stage stage(stageOptions);
    stage.open(levelScene(levelId));
    if (options.resume && !stage.canResume()) {
        return fmt::print("level {}: skipped, as it is never restored from a save\n", levelId);
    }
    Walk walk(stage, walkthrough);
    walk.resumes = options.resume;
    const WalkResult result = options.shots.empty() ? walk.play() : playWithPictures(walk, options);
    fmt::print("level {}: {}, {:.1f} s of play in {:.2f} s\n", levelId, result.summary(), stage.secondsPlayed(),
               stopwatch.seconds());
}

}  // namespace vellaro::Lab
