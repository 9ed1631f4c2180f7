// Behaviours that scenes put on their widgets, and that no code needs to know of.
#include "platform/core/clock.h"
#include "platform/core/input.h"
#include "platform/scene/description.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"

namespace vellaro {
namespace {

// Colours a toggle's image by its state.
// { type = "ColorToggleExt", PressedColor = colour, NormalColor = colour }
struct ColorToggleExt final : Behaviour {
    Color PressedColor, NormalColor;

    static void build(GameObject& object, const Value& fields, const Links&) {
        auto& colors = object.add<ColorToggleExt>();
        colors.PressedColor = fields["PressedColor"].color();
        colors.NormalColor = fields["NormalColor"].color();
    }
    void onStart() override {
        if (const auto image = object().get<Image>()) image->color = NormalColor;
    }
    void onUpdate() override {
        const auto toggle = object().get<Toggle>();
        const auto image = object().get<Image>();
        if (toggle && image) image->color = toggle->isOn() ? PressedColor : NormalColor;
    }
};

// Rocks to catch the eye.
// { type = "ShowOff", direction = 1 }
struct ShowOff final : Behaviour {
    static constexpr double radiansPerSecond = 3;
    static constexpr float swingDegrees = 10;

    float direction = 1;

    static void build(GameObject& object, const Value& fields, const Links&) {
        object.add<ShowOff>().direction = fields["direction"].number(1);
    }
    void onUpdate() override {
        const auto swing = static_cast<float>(std::sin(radiansPerSecond * Time::now()));
        object().setEulerAngles({0, 0, direction * swing * swingDegrees});
    }
};

// { type = "Spinner" }
struct Spinner final : Behaviour {
    static constexpr double degreesPerSecond = -200;

    void onUpdate() override {
        object().setEulerAngles({0, 0, static_cast<float>(std::fmod(degreesPerSecond * Time::now(), 360))});
    }
};

// Fires at the press, and when a held pointer slides onto it. The handler is given `param`, or else this object.
// { type = "ResponsiveButton", fnCallbacks = handler, param = link }
struct ResponsiveButton final : Behaviour, PressListener {
    UiAction fnCallbacks;
    ObjectRef param;
    bool mouseOnButton = false;

    static void build(GameObject& object, const Value& fields, const Links& links) {
        auto& button = object.add<ResponsiveButton>();
        button.fnCallbacks = actionFrom(fields["fnCallbacks"]);
        button.param = links.object(fields["param"]);
    }
    void fire() const {
        if (fnCallbacks) fnCallbacks(param ? *param : object());
    }
    void onPointerEnter() override {
        mouseOnButton = true;
        // A finger arrives and presses in the same frame, which must count once.
        if (Input::held() && !Input::pressed()) fire();
    }
    void onPointerDown(const PointerEvent&) override {
        if (mouseOnButton) fire();
    }
    void onPointerExit() override { mouseOnButton = false; }
};

const ComponentType types[] = {
    {"ColorToggleExt", ColorToggleExt::build},
    {"ShowOff", ShowOff::build},
    {"Spinner", addPlain<Spinner>},
    {"ResponsiveButton", ResponsiveButton::build},
};

}  // namespace
}  // namespace vellaro
