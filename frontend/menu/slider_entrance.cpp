// The way to the second episode's secret level: two pairs of sliders that pass for ornaments.
#include "frontend/campaign.h"
#include "frontend/menu/main_menu.h"
#include "platform/scene/description.h"
#include "platform/ui/controls.h"

namespace vellaro {
namespace {

constexpr float pushedHome = 0.9f;

// { type = "SliderEntrance", leftSlider = link, rightSlider = link, leftSliderFull = link, rightSliderFull = link }
struct SliderEntrance final : Component {
    Handle<Slider> leftSlider, rightSlider, leftSliderFull, rightSliderFull;

    static void build(GameObject& object, const Value& fields, const Links& links) {
        auto& entrance = object.add<SliderEntrance>();
        entrance.leftSlider = links.component<Slider>(fields["leftSlider"]);
        entrance.rightSlider = links.component<Slider>(fields["rightSlider"]);
        entrance.leftSliderFull = links.component<Slider>(fields["leftSliderFull"]);
        entrance.rightSliderFull = links.component<Slider>(fields["rightSliderFull"]);
    }

    void sliderMove() {
        const auto home = [](Handle<Slider> slider) { return slider->value() > pushedHome; };
        if ((home(leftSliderFull) && home(rightSliderFull)) || (home(leftSlider) && home(rightSlider))) {
            Menu::currentMenu->signalLevel(Menu::VELLARO_2_SECRET_LEVEL);
        }
    }
};

const ComponentType entranceType{"SliderEntrance", SliderEntrance::build};
const Handler moveHandler{"Menu.sliderMove", &SliderEntrance::sliderMove};

}  // namespace
}  // namespace vellaro
