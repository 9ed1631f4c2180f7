/*
 * Feeds button, move and key events between steps and reads back what each step sees. Events wait
 * until a step takes them, and a step shows at most one edge of a button, so quick clicks spread
 * over several steps instead of vanishing.
 */
#include "platform/core/input.h"

#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

using Input::Button;

struct InputTest : RuntimeTest {
    // What each of the next steps sees, like "press@10 held@20 release@20".
    static std::string watch(int steps) {
        std::string seen;
        for (int i = 0; i < steps; ++i) {
            step();
            // The edges are asked before the held state, so a step that is both pressed and held
            // reads as "press".
            seen += Input::pressed() ? "press" : Input::released() ? "release" : Input::held() ? "held" : "up";
            seen += '@' + std::to_string(roundToInt(Input::pointerPosition().x)) + (i + 1 < steps ? " " : "");
        }
        return seen;
    }
};

TEST_F(InputTest, ClicksBetweenTwoStepsArriveOneEdgeAtATime) {
    for (const float x : {10.0f, 20.0f}) {
        Input::feedButton(Button::Primary, true, {x, 0});
        Input::feedButton(Button::Primary, false, {x, 0});
    }
    EXPECT_EQ(watch(5), "press@10 release@10 press@20 release@20 up@20");
}

TEST_F(InputTest, AFlickIsSeenHeldAtItsEndBeforeItIsReleased) {
    Input::feedButton(Button::Primary, true, {10, 0});
    Input::feedMove({50, 0});
    Input::feedMove({90, 0});
    Input::feedButton(Button::Primary, false, {90, 0});
    // The two moves fall into one step, so 50 is never seen, but the end of the flick is seen as
    // held before the release.
    EXPECT_EQ(watch(3), "press@10 held@90 release@90");
}

TEST_F(InputTest, AKeyThatRepeatsIsPressedOnce) {
    for (int i = 0; i < 3; ++i) Input::feedKey(Input::Key::Escape, true);
    step();
    EXPECT_TRUE(Input::keyPressed(Input::Key::Escape));
    step();
    EXPECT_FALSE(Input::keyPressed(Input::Key::Escape));
    EXPECT_TRUE(Input::keyHeld(Input::Key::Escape));
}

}  // namespace
}  // namespace vellaro
