/*
 * Sets how far a canvas matches the screen's height rather than its width, from the screen's
 * proportions.
 */
#include "frontend/widgets/tall_screen_fit.h"

#include "platform/core/device.h"
#include "platform/scene/description.h"

namespace vellaro {
namespace {

constexpr float tallestPlainScreen = 1.76f;
constexpr float matchPerTallness = 1.089472f;

class TallScreenFit final : public Behaviour {
    void onEnable() override { onUpdate(); }
    void onUpdate() override { fitCanvasToScreen(*object().get<Canvas>()); }
};

const ComponentType fitType{"TallScreenFit", addPlain<TallScreenFit>};

}  // namespace

void fitCanvasToScreen(Canvas& canvas) {
    // A screen of 1000 by 2000 has an excess of 0.24 and gets 1 - 0.24 * 1.089472, about 0.74.
    const float excess = Screen::size().y / Screen::size().x - tallestPlainScreen;
    canvas.matchWidthOrHeight = excess > 0 ? 1 - excess * matchPerTallness : 1;
}

}  // namespace vellaro
