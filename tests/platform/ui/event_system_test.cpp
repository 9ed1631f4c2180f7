/*
 * Feeds clicks and drags to the event system and checks which widgets receive them. Scenes name
 * their handlers as text; those registered here append their number to a shared list, so a test
 * can tell which control fired, how often and in what order. Hit testing, buttons, scroll views,
 * toggles and sliders are covered, along with a button destroyed by its own click.
 */
#include "platform/scene/scenes.h"
#include "platform/ui/controls.h"
#include "platform/ui/scroll_view.h"
#include "tests/platform/ui/ui_test.h"

namespace vellaro {
namespace {

using testing::ElementsAre;

// Global because the handlers are plain functions with no access to the fixture, whose constructor
// empties it for each test.
std::vector<int> calls;

const Handler handlers[] = {
    {"EventTest.call", +[](int number) { calls.push_back(number); }},
    {"EventTest.destroy", Handler::Call([](GameObject& sender, int) { sender.destroy(); })},
};

struct EventSystemTest : UiTest {
    static constexpr Vector2 middle{360, 640};

    EventSystemTest() { calls.clear(); }

    static std::string namesAt(Vector2 pixel) {
        std::string names;
        // A space follows each name, the last one included, hence the trailing spaces in the
        // expected texts.
        for (const GameObject* each : EventSystem::widgetsAt(pixel)) names += each->name + " ";
        return names;
    }
};

TEST_F(EventSystemTest, ReportsEveryWidgetUnderAPixelTopmostFirst) {
    show(R"(ui.area { name = "back", size = 400 }, ui.image { name = "ornament", size = 400 },
            ui.area { name = "hidden", size = 400, active = false }, ui.area { name = "flat", size = 400, scale = 0 },
            ui.group { components = {{ type = "CanvasGroup", catchesPointer = false }}, ui.area { size = 400 } },
            ui.group { size = 100, clips = true, alpha = 0, ui.area { name = "clipped", size = 400 } },
            ui.area { name = "diamond", size = 200, rotation = 45 })");
    // The image, the inactive area, the one scaled to nothing and the one in a group that does not
    // catch the pointer are all passed over. Zero alpha does not stop "clipped" from being hit.
    EXPECT_EQ(namesAt(middle), "diamond clipped back ");
    // Turned by 45 degrees, the diamond reaches about 141 pixels sideways, so 130 is inside; the
    // clipping window ends at 50.
    EXPECT_EQ(namesAt(middle + Vector2{130, 0}), "diamond back ");
    // This point is within the square before its turn but outside the diamond, as 90 + 90 exceeds
    // 141.
    EXPECT_EQ(namesAt(middle + Vector2{90, 90}), "back ");
    EXPECT_EQ(namesAt({5, 5}), "");
}

TEST_F(EventSystemTest, AClickIsAPressAndAReleaseOnTheSameUncoveredButton) {
    show(R"(ui.area { name = "button", size = 200, onClick = {"EventTest.call", 7},
                ui.area { size = 20, at = {150, 0} } },
            ui.area { size = 40, at = {0, 80} })");
    // None of these count: released off the button, pressed off it, or pressed on the area that
    // covers its upper part.
    drag(middle, {5, 5});
    drag({5, 5}, middle);
    click(middle + Vector2{0, 80});
    EXPECT_THAT(calls, ElementsAre());
    EXPECT_FALSE(UiRect::of(widget("button")).pushedIn);

    drag(middle, middle + Vector2{60, 0});
    // This lands on the child, which sticks out of the button's own rectangle but passes the click
    // up to it.
    click(middle + Vector2{150, 0});
    EventSystem::submit(widget("button"));
    widget("button").get<Button>()->setEnabled(false);
    click(middle);
    EXPECT_THAT(calls, ElementsAre(7, 7, 7));
}

TEST_F(EventSystemTest, AButtonMayDestroyItself) {
    show(R"(ui.area { name = "button", size = 200, onClick = "EventTest.destroy", components = {{type = "Toggle"}} })");
    click(middle);
    // The second gesture must find nothing left of the destroyed button, neither as a target nor
    // as a remembered press.
    drag(middle, {5, 5});
    EXPECT_EQ(namesAt(middle), "");
}

TEST_F(EventSystemTest, AnUnknownHandlerFailsTheLoad) {
    show(R"(ui.area { onClick = "Nobody.home" })");
    EXPECT_THAT(Scenes::failure(), testing::HasSubstr("Nobody.home"));
    expectedErrors = 1;
}

TEST_F(EventSystemTest, ADragScrollsWithinTheContentAndTakesThePressFromAButton) {
    show(R"(ui.group { name = "view", size = 400, components = {{ type = "ScrollView", content = "content" }},
                ui.area { name = "content", anchor = "left", size = {800, 600}, onClick = {"EventTest.call", 1} } })");
    const ScrollView& view = *widget("view").get<ScrollView>();
    drag(middle, middle + Vector2{-100, 50});
    // The content is 800 wide in a view of 400, so 400 pixels can be scrolled and a drag of 100
    // gives 0.25. The vertical part of the drag moves nothing.
    EXPECT_NEAR(view.horizontalPosition(), 0.25f, 1e-4f);
    EXPECT_EQ(pixelsOf("content").center().y, middle.y);
    // A drag of 700 pixels is more than what remains, so the position stops at 1.
    drag({700, 640}, {0, 640});
    EXPECT_NEAR(view.horizontalPosition(), 1, 1e-4f);
    EXPECT_THAT(calls, ElementsAre());

    drag(middle, middle + Vector2{6, 0});
    EXPECT_THAT(calls, ElementsAre(1)) << "a finger that trembles still taps";
}

TEST_F(EventSystemTest, TogglesAndSlidersReportTheirChanges) {
    show(R"(ui.slider { name = "slider", size = {464, 80}, reversed = true, onChange = {"EventTest.call", 1} },
            ui.area { name = "toggle", anchor = "top", size = 80,
                components = {{ type = "Toggle", on = true, onChange = {"EventTest.call", 2} }} })");
    const Slider& slider = *widget("slider").get<Slider>();
    click(middle + Vector2{100, 0});
    // The same spot again leaves the value as it was, so the slider reports only once.
    click(middle + Vector2{100, 0});
    click(pixelsOf("toggle").center());
    EXPECT_THAT(calls, ElementsAre(1, 2));
    EXPECT_FALSE(widget("toggle").get<Toggle>()->isOn());
    // The knob travels 400 pixels and the slider runs backwards: 100 to the right of the middle is
    // 0.5 - 100 / 400 = 0.25.
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    EXPECT_EQ(pixelsOf("Knob").center(), (middle + Vector2{100, 0}));

    // The drag goes on beyond the end of the slider and far below it, yet still sets the value,
    // held at 1.
    drag(middle, {0, 100});
    EXPECT_EQ(slider.value(), 1);
}

}  // namespace
}  // namespace vellaro
