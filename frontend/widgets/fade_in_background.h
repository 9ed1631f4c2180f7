// Fades a screen's background in each time the screen opens.
#pragma once

#include "platform/ui/image.h"

namespace vellaro {

// { type = "FadeInBackground" }, on an object that has an Image.
class FadeInBackground final : public Behaviour {
public:
    // The next background to open appears at once, as it should when it takes another one's place.
    static inline bool overrideDisableNextTransition = false;

private:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

    Handle<Image> targetImage;
    Color originalColor;
};

}  // namespace vellaro
