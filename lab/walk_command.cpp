#include <map>

#include "engine/camera_stack.h"
#include "engine/level_flow.h"
#include "lab/album.h"
#include "lab/commands.h"
#include "lab/eyes.h"
#include "lab/failure.h"
#include "lab/stopwatch.h"
#include "lab/walk.h"
#include "platform/core/files.h"
#include "platform/scene/lua_catalog.h"

namespace vellaro::Lab {
namespace {

// With the taps shown, the last picture from each viewpoint goes into a folder of its own too: the level as the player
// last saw it from there, with most ways open.
void keepLastViews(const std::map<std::string, std::pair<std::string, std::shared_ptr<Texture>>>& views,
                   const WalkOptions& options) {
    Album album(Files::join(options.shots, "views"));
    for (const auto& [view, shot] : views) album.add(view, fmt::format("{} after {}", view, shot.first), shot.second);
    album.closeAndList();
}

}  // namespace

WalkResult playWithPictures(Walk& walk, const WalkOptions& options) {
    Album album(options.shots);
    if (options.taps) album.touchUp = paintTaps;
    std::map<std::string, std::pair<std::string, std::shared_ptr<Texture>>> lastViews;
    int stepNumber = 0;
    // A note is read while its card is open, and how far a pull has come shows only while the finger is down: so the
    // card, and each corner where the finger rests before it lifts, are drawn too.
    const Step* current = nullptr;
    const auto shootDuring = [&](const std::string& suffix, const std::string& what) {
        if (current->line < options.firstLine || current->line > options.lastLine) return;
        album.shoot(fmt::format("step{:03}{}", stepNumber + 1, suffix),
                    fmt::format("{}: {} ({})", current->line, current->text, what));
    };
    walk.beforeStep = [&](const Step& step) { current = &step; };
    walk.whileCardOpen = [&] { shootDuring("card", "the card"); };
    walk.whileHeld = [&](int leg) { shootDuring(fmt::format("-leg{}", leg), fmt::format("held, leg {}", leg)); };
    walk.afterStep = [&](const Step& step) {
        ++stepNumber;
        if (step.line < options.firstLine || step.line > options.lastLine || step.kind == Step::Kind::ExpectView)
            return;
        const std::string caption = fmt::format("{}: {}", step.line, step.text);
        album.shoot(fmt::format("step{:03}", stepNumber), caption);
        const ElementRef view = CameraControls::getCurrentCamera();
        if (options.taps && view && !CameraControls::actionCamera)
            lastViews[std::string(view->shortName())] = {caption, album.lastShot};
    };
    try {
        const WalkResult result = walk.play();
        album.closeAndList();
        if (options.taps) keepLastViews(lastViews, options);
        return result;
    } catch (const Failure& failure) {
        const std::string picture = album.shoot("failure", "FAILED");
        album.closeAndList();
        fail("{}\nthat moment: {}", failure.what(), picture);
    }
}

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
