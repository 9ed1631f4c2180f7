// The help button's screens: a hint is bought with a coin or a video, and can be watched again for nothing.
#pragma once

#include <string>

#include "platform/scene/description.h"
#include "platform/services/rewarded_video.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace vellaro::InGameUI {

class HintScreens final : public Behaviour {
public:
    HintScreens(const Value& fields, const Links& links);

    // The offer of a new hint, the offer of the last one again, and what is shown while one plays.
    ObjectRef hintsWatchAllLevels, hintsRewatchScreen, walkthroughScreen;

    void help();
    void hintsWatchHint();
    void hintsReplay();
    void walkthroughClose();
    void hintsReplayBack();
    void hintsAllLevelsBack();
    void closeHintForHints();
    void watchRewardsAd();

private:
    void onUpdate() override;
    void adFinished(RewardedVideo::Result result);
    // False when there is no hint to play.
    bool startReplay();

    ObjectRef gameplayScreen;
    // One of these two stands on the hint screen.
    ObjectRef hintOffer, hintMissing;
    Handle<CanvasGroup> watchAds;
    Handle<Text> coinCount;
    bool initedHints = false;
    // The quest whose hint was last bought.
    std::string lastWatchedHint;
};

}  // namespace vellaro::InGameUI
