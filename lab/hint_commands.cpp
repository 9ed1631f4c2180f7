/*
 * Bakes a level's hints into the baked folder, or plays the baked ones back to prove that they
 * work. Baking hands a freshly opened stage to recordHints and writes the bundle that comes back.
 * Verifying hands one settled stage to watchHint, quest after quest, and can take pictures on the
 * way.
 */
#include "engine/level_base.h"
#include "lab/album.h"
#include "lab/commands.h"
#include "lab/failure.h"
#include "lab/hints.h"
#include "platform/core/clock.h"
#include "platform/core/content.h"
#include "platform/core/files.h"

namespace vellaro::Lab {
namespace {

constexpr int stepsPerPicture = Time::stepsPerSecond;

}  // namespace

void bakeHints(int levelId, const StageOptions& stageOptions) {
    const Walkthrough walkthrough = Walkthrough::read(Walkthrough::fileOf(levelId));
    HintBundle bundle;
    // Without quests no level is opened, but the empty bundle still replaces what an earlier bake
    // left.
    if (!walkthrough.quests().empty()) {
        Stage stage(stageOptions);
        stage.open(levelScene(levelId));
        bundle = recordHints(stage, walkthrough);
    }
    const std::string path = Files::join(Content::bakedFolder(), HintBundle::pathOf(levelId));
    const Bytes bytes = bundle.bytes();
    if (!Files::replace(path, bytes)) fail("cannot write {}", path);
    fmt::print("level {}: {} hints in {} bytes\n", levelId, bundle.assets.size(), bytes.size());
}

void verifyHints(int levelId, const StageOptions& stageOptions, const std::string& shots) {
    List<std::string> quests = Walkthrough::read(Walkthrough::fileOf(levelId)).quests();
    Stage stage(stageOptions);
    stage.open(levelScene(levelId));
    stage.settle();
    // An open quest that the walkthrough lacks joins the list too, so that a hint it does not have
    // comes out as a failure. This has to precede the first watchHint, which overwrites
    // openQuests.
    for (const std::string& quest : LevelBase::openQuests) {
        if (!contains(quests, quest)) quests.push_back(quest);
    }

    std::optional<Album> album;
    if (!shots.empty()) album.emplace(shots);
    for (const std::string& quest : quests) {
        int steps = 0;
        const float seconds = watchHint(stage, quest, [&] {
            // Steps count from 1 for each quest, so the first picture comes after one full second
            // and its name ends in _001.
            if (!album || ++steps % stepsPerPicture != 0) return;
            const int second = steps / Time::stepsPerSecond;
            album->shoot(fmt::format("{}_{:03}", quest, second), fmt::format("{} {} s", quest, second));
        });
        fmt::print("{}: {:.1f} s\n", quest, seconds);
    }
    if (album) album->closeAndList();
    fmt::print("level {}: {} hints play\n", levelId, quests.size());
}

}  // namespace vellaro::Lab
