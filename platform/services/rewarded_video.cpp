/*
 * Shows a countdown on a service screen and reports how it ended. show() adds a Playback to the
 * screen it opens; this counts steps, closes the screen when the time is up and reports when it is
 * destroyed. If no screen can be opened, show() itself reports Failed.
 */
#include "platform/services/rewarded_video.h"

#include "platform/core/clock.h"
#include "platform/scene/runtime.h"
#include "platform/services/completions.h"
#include "platform/services/service_screen.h"
#include "platform/ui/text.h"

namespace vellaro::RewardedVideo {
namespace {

constexpr int VIDEO_SECONDS = 5;
constexpr int VIDEO_FRAMES = VIDEO_SECONDS * Time::stepsPerSecond;

bool initialized = false;

const Runtime::Hook resetHook = Runtime::onReset([] { initialized = false; });

void report(std::function<void(Result)> done, Result result) {
    completeLater([done = std::move(done), result] { done(result); });
}

// Counts the placeholder down. However its screen goes away, the caller hears of it once.
class Playback : public Behaviour {
public:
    explicit Playback(std::function<void(Result)> done) : done_(std::move(done)) {}

protected:
    void onCreate() override {
        countdown_ = object().descendant("countdown")->get<Text>();
        progress_ = object().descendant("progress")->get<UiRect>();
        showTime();
    }

    void onUpdate() override {
        ++frames_;
        showTime();
        if (frames_ == VIDEO_FRAMES) ServiceScreen::close();
    }

    // The countdown, the back key and a close button all end here, and only the frame count tells
    // them apart: anything short of the full count is Skipped.
    void onDestroy() override {
        report(std::move(done_), frames_ == VIDEO_FRAMES ? Result::Finished : Result::Skipped);
    }

private:
    void showTime() {
        // The whole division rounds down. At 60 steps a second the text stays at 5 through frame
        // 59, turns to 4 at frame 60 and reaches 0 at frame 300.
        countdown_->text = std::to_string(VIDEO_SECONDS - frames_ / Time::stepsPerSecond);
        // Without the cast this would be a division of integers, and the bar would stay at 0 until
        // the last frame.
        progress_->anchorMax.x = static_cast<float>(frames_) / VIDEO_FRAMES;
    }

    std::function<void(Result)> done_;
    Handle<Text> countdown_;
    Handle<UiRect> progress_;
    int frames_ = 0;
};

}  // namespace

std::string_view nameOf(Result result) {
    switch (result) {
        case Result::Failed: return "Failed";
        case Result::Skipped: return "Skipped";
        case Result::Finished: return "Finished";
    }
    return "Unknown";
}

bool isSupported() { return true; }

bool isInitialized() { return initialized; }

// The placeholder is the same for every game and every placement.
void initialize(std::string_view /*gameId*/, bool /*testMode*/) { initialized = true; }

// Any open service screen counts, so the list of achievements holds up a video too.
bool isReady(std::string_view /*placement*/) { return initialized && !ServiceScreen::isOpen(); }

void show(std::string_view placement, std::function<void(Result)> done) {
    if (const ObjectRef screen = isReady(placement) ? ServiceScreen::open("RewardedVideo") : ObjectRef()) {
        screen->add<Playback>(std::move(done));
    } else {
        report(std::move(done), Result::Failed);
    }
}

}  // namespace vellaro::RewardedVideo
