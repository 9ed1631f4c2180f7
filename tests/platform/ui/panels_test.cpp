/*
 * Runs a script with several panel widgets through whole frames, feeds it clicks at known places,
 * and checks what the widgets counted and what reached the screen. Desk adds up the answers while
 * clickFromTop supplies the input, so the expectations read totals over all the frames, not one
 * call's result.
 */
#include "platform/ui/panels.h"

#include <algorithm>

#include "platform/core/device.h"
#include "platform/core/input.h"
#include "platform/render/offscreen.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

struct Desk : Behaviour {
    int presses = 0, taps = 0;
    bool on = false;

    void onGui() override {
        presses += Panels::button({10, 10, 200, 20}, "Give");
        on = Panels::toggle({10, 40, 200, 20}, on, "Record");
        for (int twice = 0; twice < 2; ++twice) taps += Panels::tapped({0, 100, 50, 50});
        Panels::label({0, 1180, 720, 100}, "Portal", {.size = 40, .color = {0, 1, 0}});
    }
};

struct PanelsTest : RuntimeTest {
    static void clickFromTop(float x, float y) {
        // Widgets measure y down from the top and input measures it up from the bottom: on a
        // screen 1280 high, 20 becomes 1260.
        const Vector2 pixel{x, Screen::size().y - y};
        Input::feedButton(Input::Button::Primary, true, pixel);
        Input::feedButton(Input::Button::Primary, false, pixel);
        frames(3);
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) step(), Panels::run();
    }
};

TEST_F(PanelsTest, WidgetsAnswerOneClickEachAndAreDrawnWhereTheyArePlaced) {
    const Desk& desk = GameObject::create("desk").add<Desk>();
    frames(2);
    clickFromTop(100, 20);
    clickFromTop(18, 48);
    clickFromTop(25, 125);
    clickFromTop(400, 400);
    EXPECT_EQ(desk.presses, 1);
    EXPECT_EQ(desk.taps, 1);
    EXPECT_TRUE(desk.on);

    const auto screen = Offscreen::captureScreen();
    const auto isLabel = [](Color32 pixel) { return pixel.g > 200 && pixel.r < 50; };
    // The label starts 1180 from the top, in the bottom 100 rows, which the capture stores first.
    EXPECT_GT(std::count_if(screen->pixels.begin(), screen->pixels.begin() + 720 * 100, isLabel), 100);
}

}  // namespace
}  // namespace vellaro
