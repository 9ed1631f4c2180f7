// The animations, the paged scroll and the layouts.
#include "frontend/menu_animations.h"
#include "frontend/widgets/page_scroll.h"
#include "frontend/widgets/screen_layouts.h"
#include "platform/core/device.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

// Works on a small scene of its own: eight pages in a scroll view below a bar of 200, and two
// images for the animations. The image "from" starts at the origin with size 100, "to" lies 80 to
// the right with size 300.
class MenuWidgetsTest : public RuntimeTest {
protected:
    MenuWidgetsTest() {
        loadSceneText(R"(
            local ui = import("screens/widgets")
            local pages = ui.times(8, function(n) return ui.group { name = "page" .. n, anchor = "topLeft" } end)
            local content = ui.group { anchor = "topLeft", components = {{ type = "ScreenSizedHorizontalLayout" }},
                                       table.unpack(pages) }
            return { ui.canvas {
              ui.group { fill = true, components = {{ type = "LevelScreenVerticalLayout", mainElement = "view" }},
                ui.group { name = "bar", anchor = "top", size = 200 },
                ui.area { name = "view", anchor = "top", stretch = "x", content,
                          components = {{ type = "ScrollView", content = content }, { type = "PageScroll" }} } },
              ui.image { name = "from", size = 100 },
              ui.image { name = "to", at = {80, 0}, size = 300, alpha = 1 },
            } })");
        scroll = findComponent<PageScroll>();
    }

    static UiRect& rect(const char* name) { return UiRect::of(*GameObject::find(name)); }

    // Turns seconds into frames at 60 per second, so 0.25 gives 15. The animations are advanced by
    // hand after each frame, because the scene has no menu to do it.
    static void animateFor(float seconds) {
        for (int frame = 0; frame < roundToInt(seconds * 60); ++frame) {
            step();
            Menu::updateAnimations();
        }
    }

    // Negative pixels drag to the left, towards later pages. The second that follows lets the view
    // come to rest before the page is read.
    int pageAfterDrag(float pixels) const {
        drag({360, 300}, {360 + pixels, 300});
        run(1);
        return scroll->page();
    }

    Handle<PageScroll> scroll;
};

TEST_F(MenuWidgetsTest, AnAnimationWaitsEasesAndLandsExactly) {
    const ObjectRef from = GameObject::find("from"), to = GameObject::find("to");
    Menu::animate(from, to, 1, 1);
    Menu::animateActive(from, false, 2);
    animateFor(1);
    // The move has a delay of one second, so nothing may have changed yet.
    EXPECT_EQ(rect("from").anchoredPosition(), Vector2{});
    animateFor(0.25f);
    // A quarter of the time gives an eighth of the 80, as 2 * 0.25 * 0.25 = 0.125. Without easing
    // it would be 20.
    EXPECT_THAT(rect("from").anchoredPosition(), IsNear(Vector2{10, 0}, 1e-3f));
    animateFor(0.75f);
    EXPECT_EQ(rect("from").size(), (Vector2{300, 300}));
    animateFor(0.1f);
    EXPECT_FALSE(from->activeSelf());

    // One that ends between two frames, and one that takes no time.
    Menu::animateColor(from, Color::black, 0.02f);
    Menu::animateColor(to, Color::clear, 0);
    animateFor(0.1f);
    EXPECT_EQ(from->get<Image>()->color, Color::black);
    // With a canvas group the fade goes to the group's alpha and the image keeps its colour;
    // "from" has its image coloured instead.
    EXPECT_EQ(to->get<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(to->get<Image>()->color, Color::white);

    Menu::animateColor(to, Color::white, 1);
    // The animation still has most of its second to run. It has to be dropped when its object is
    // gone.
    to->destroy();
    animateFor(0.1f);
    EXPECT_TRUE(Menu::runningAnimations.empty());
}

TEST_F(MenuWidgetsTest, ADragOfMoreThanAHundredthOfTheContentTurnsOnePage) {
    EXPECT_EQ(pageAfterDrag(300), 0);
    // Eight pages of 720 make 5760, and a hundredth of that is 57.6: a drag of 55 springs back,
    // one of 60 turns the page.
    EXPECT_EQ(pageAfterDrag(-55), 0);
    EXPECT_EQ(pageAfterDrag(-60), 1);
    // A long drag still turns a single page. Pages count from 0 but are named from 1, so page 2 is
    // "page3".
    EXPECT_EQ(pageAfterDrag(-350), 2);
    EXPECT_NEAR(rect("page3").screenRect().x, 0, 0.5f);
    EXPECT_EQ(pageAfterDrag(60), 1);

    scroll->MoveBackPage();
    // One call more than there are pages to go back, to show that it stops at the first.
    scroll->MoveBackPage();
    run(1);
    EXPECT_NEAR(rect("page1").screenRect().x, 0, 0.5f);
}

TEST_F(MenuWidgetsTest, TheLayoutsFollowTheScreenAndTheActiveChildren) {
    // Position 1 is the far end, so page8 is in view and must stay there when the pages grow with
    // the screen.
    scroll->jumpTo(1);
    Screen::width = 1080;
    step();
    EXPECT_THAT(rect("page8").screenRect().min(), IsNear(Vector2{}, 0.01f));
    // The height is the 1280 of the screen less the 200 of the bar.
    EXPECT_THAT(rect("page8").size(), IsNear(Vector2{1080, 1080}, 0.01f));

    GameObject::find("page2")->setActive(false);
    GameObject::find("bar")->setActive(false);
    ScreenSizedHorizontalLayout::dirty = LevelScreenVerticalLayout::dirty = true;
    step(3);
    EXPECT_EQ(scroll->pageCount, 7);
    // The view glides up instead of jumping: after three frames it is halfway from -200 to 0, and
    // four more bring it to the full height.
    EXPECT_NEAR(rect("view").anchoredPosition().y, -100, 0.01f);
    step(4);
    EXPECT_EQ(rect("view").screenRect(), (Rect{0, 0, 1080, 1280}));
}

}  // namespace
}  // namespace vellaro
