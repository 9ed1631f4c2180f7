/*
 * Records hints while a walkthrough plays, and plays a baked hint through the game's own help
 * button. For recording, the walk tells a Recorder where each block begins and ends, and a watch
 * on the stage gives it every step between, from which it samples the level's actors into one take
 * for each quest. For watching, the recording is read back from the baked bundle, and its duration
 * sets how long the stage runs.
 */
#include "lab/hints.h"

#include <algorithm>

#include "engine/hints/walkthrough_system.h"
#include "engine/level_base.h"
#include "engine/level_flow.h"
#include "frontend/in_game_widgets.h"
#include "lab/failure.h"
#include "lab/recording_writer.h"
#include "lab/take.h"
#include "lab/walk.h"
#include "platform/core/clock.h"
#include "platform/core/content.h"

namespace vellaro::Lab {
namespace {

// A whole division: the steps have to be a multiple of the samples for the pace to be exact, and
// no fewer than them, or the remainder in step() would be by 0.
constexpr int stepsPerSample = Time::stepsPerSecond / SAMPLES_PER_SECOND;

// In seconds: time to see where one is before a block begins, and what came of it before the hint goes on or repeats.
constexpr float openingStill = 0.8f;
constexpr float closingStill = 0.8f;

// Between beginBlock and endBlock it is rolling for the block's quests. A block that serves two
// quests is sampled into both takes, and a quest with several blocks gets them one after another
// in the same take.
class Recorder {
public:
    void beginBlock(const Block& block) {
        rolling_ = block.quests;
        // Starts the count anew, so the first sample in motion comes a full stepsPerSample after
        // the block begins.
        steps_ = 0;
        still(openingStill);
    }

    void step() {
        if (++steps_ % stepsPerSample == 0) sample(SAMPLE_RATE);
    }

    void endBlock() {
        // Has to come before the clear, since sample() does nothing once no quest is rolling.
        still(closingStill);
        rolling_.clear();
    }

    HintBundle bundle(int levelId) const {
        HintBundle bundle;
        for (const auto& [quest, take] : takes_) {
            bundle.assets[HintBundle::assetName(levelId, quest)] = writeRecording(take.finish(cast_));
        }
        return bundle;
    }

private:
    void sample(float seconds) {
        // Steps between blocks end here, as do those while there is no level container.
        if (rolling_.empty() || !CameraControls::levelContainer) return;
        // The actors are observed once, so that all the rolling quests get the same moment.
        for (Actor& actor : cast_) actor.observe();
        for (const std::string& quest : rolling_) takes_[quest].sample(cast_, seconds);
    }

    // Samples one moment twice, as the game takes no step in between: first with the length of the
    // still, then with the usual one.
    void still(float seconds) {
        sample(seconds);
        sample(SAMPLE_RATE);
    }

    // Gathered as the recorder is made, so the level has to be open by then.
    List<Actor> cast_ = castOfLevel();
    std::map<std::string, Take> takes_;
    List<std::string> rolling_;
    int steps_ = 0;
};

RecordingCompressed bakedRecording(int levelId, const std::string& quest) {
    const std::optional<Bytes> bytes = Content::read(HintBundle::pathOf(levelId));
    // A file that cannot be read counts as an empty bundle, so it ends in the same failure as a
    // quest that the bundle lacks.
    HintBundle bundle = bytes ? HintBundle::read(*bytes) : HintBundle{};
    const auto asset = bundle.assets.find(HintBundle::assetName(levelId, quest));
    if (asset == bundle.assets.end()) fail("{} has no hint: `vellaro-lab hints {}` bakes them", quest, levelId);
    RecordingCompressed recording = RecordingCompressed::read(asset->second);
    // The recording has to hold as many entries as the hidden clone has LevelObjectIds.
    if (recording.data.size() != CameraControls::hiddenClone->getAllInTree<LevelObjectId>().size()) {
        fail("the hint of {} is of an older scene: `vellaro-lab hints {}` bakes it again", quest, levelId);
    }
    return recording;
}

}  // namespace

HintBundle recordHints(Stage& stage, const Walkthrough& walkthrough) {
    Recorder recorder;
    Walk walk(stage, walkthrough);
    walk.beforeBlock = [&](const Block& block) { recorder.beginBlock(block); };
    walk.afterBlock = [&](const Block&) { recorder.endBlock(); };
    const Stage::Watch watch(stage, [&] { recorder.step(); });
    walk.play();
    return recorder.bundle(stage.levelId());
}

float watchHint(Stage& stage, const std::string& quest, const std::function<void()>& onFrame) {
    const RecordingCompressed recording = bakedRecording(stage.levelId(), quest);
    // Leaves this quest as the only open one before help is asked for.
    LevelBase::openQuests = {quest};
    stage.settle();

    Player player(stage);
    player.pressWidget(*InGameUI::helpButton);
    player.press("watchHintButton");
    if (!WalkthroughSystem::isPlaying()) fail("the hint of {} does not play", quest);

    bool fingerSeen = false;
    {
        // The inner block ends the watch before the close button is pressed, so onFrame hears only
        // of the steps of the hint itself.
        const Stage::Watch watch(stage, [&] {
            const Image& finger = *InGameUI::pointer;
            // One step is enough, but in that step the finger has to be running, not wholly
            // transparent and on the screen all at once.
            fingerSeen |= finger.running() && finger.color.a > 0 && onScreen(finger.rect().screenPosition());
            if (onFrame) onFrame();
        });
        stage.run(recording.duration);
    }
    // A hint without a press may go by without a finger.
    const bool hasPress = std::ranges::count(recording.finger, FingerState::Down, &FingerData::state) > 0;
    if (hasPress && !fingerSeen) fail("the hint of {} never shows its finger", quest);

    player.press("walkthroughCloseButton");
    if (WalkthroughSystem::isPlaying()) fail("the hint of {} does not close", quest);
    return recording.duration;
}

}  // namespace vellaro::Lab
