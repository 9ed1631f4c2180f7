// The thin letterbox that tells the player that the game has taken the camera for a moment.
#pragma once

#include "platform/ui/ui_rect.h"

namespace vellaro {

// Its object also has a CanvasGroup.
// { type = "ActionCameraFrame", left = link, right = link, top = link, bottom = link }
class ActionCameraFrame final : public Behaviour {
public:
    static constexpr float thickness = 0.32f;

    Handle<UiRect> left, right, top, bottom;
    // From 0, hidden, to 1.
    float extent = 1;

private:
    // Late, so that the bars follow the extent of the same frame.
    void onLateUpdate() override;

    int lastWidth = 0;
    int lastHeight = 0;
    float lastExtent = 0;
};

}  // namespace vellaro
