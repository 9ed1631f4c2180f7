/*
 * Runs a small scene with a camera, a red cube and a button, first without a window and then in a
 * real one on a virtual display, where xdotool plays the user. The tests act from inside the main
 * loop: a Script's callbacks start the tool at chosen frames and note what arrives, and the
 * expectations follow once the loop has returned. The button's handler reports through a counter
 * that the fixture resets for each test.
 */
#include "platform/desktop/window.h"

#include <chrono>
#include <csignal>
#include <functional>

#include "platform/core/device.h"
#include "platform/core/input.h"
#include "platform/desktop/main_loop.h"
#include "platform/render/offscreen.h"
#include "platform/scene/runtime.h"
#include "platform/ui/handler.h"
#include "tests/support/audio_test.h"
#include "tests/support/process.h"

namespace vellaro {
namespace {

constexpr const char* scene = R"(
    local ui = import("screens/widgets")
    return {
      { tag = "MainCamera", position = {0, 0, -8}, components = {{ type = "Camera" }} },
      { rotation = {30, 30, 0},
        components = {{ type = "MeshRenderer", shapes = { kind = "box", size = 3, bevel = 0.2, color = 0xE02010 } }} },
      ui.canvas { ui.button { text = "Ring", anchor = "bottom", at = {0, 100}, onClick = "WindowTest.ring" } },
    })";
constexpr const char* title = "Trial";

int rings = 0;

// The scene names this handler as text, so the two spellings have to match.
const Handler ring{"WindowTest.ring", +[] {
                       ++rings;
                       AudioPlayer::play2D(AudioLib::buttonClick);
                   }};

struct WindowTest : AudioTest {
    WindowTest() {
        Offscreen::close();
        rings = 0;
    }

    static void loadTrial() {
        // Objects that exist before the load are marked to stay, so that loading the trial scene
        // does not take them away.
        for (GameObject* root : GameObject::roots()) root->survivesLoads = true;
        loadSceneText(scene);
    }
    static void expectRedCube() {
        const auto screen = Offscreen::captureScreen();
        // The pixel at the centre, where the cube stands in front of the camera. Red is compared
        // with blue, not with a fixed shade, since the lighting changes the brightness.
        const Color32 middle = screen->pixels[screen->height / 2 * screen->width + screen->width / 2];
        EXPECT_GT(middle.r, 2 * middle.b);
    }
    // Runs xdotool on the window.
    static void act(std::vector<std::string> actions) {
        actions.insert(actions.begin(), {"xdotool", "search", "--name", title});
        ASSERT_EQ(Process(actions).finish(), 0);
    }
};

// Calls a function in every step, and another at each pause. It gives up in the end, so that no test hangs.
struct Script : Behaviour {
    // This has to be set before the first step, as calling an empty function throws. The pause
    // callback has a default that does nothing.
    std::function<void()> update;
    std::function<void(bool)> pause = [](bool) {};

    void onUpdate() override {
        update();
        if (Time::now() > 20) Runtime::requestQuit();
    }
    void onPause(bool paused) override { pause(paused); }
};

TEST_F(WindowTest, TheTrialSceneRunsWithoutAWindow) {
    // The sound of the click is heard through this device, so it is opened before anything plays.
    ASSERT_TRUE(Audio::openLoopbackDevice());
    loadTrial();
    expectRedCube();
    click({360, 140});
    EXPECT_EQ(rings, 1);
    EXPECT_GT(listen(0.2f).level(), audible);
}

TEST_F(WindowTest, TheTrialSceneAnswersARealMouseAndKeyboardAfterAResize) {
    const VirtualDisplay display;
    Window window(title, {});
    EXPECT_EQ(Screen::width * 16, Screen::height * 9);
    EXPECT_THAT(Screen::height, testing::AllOf(testing::Gt(800), testing::Lt(1024)));
    loadTrial();

    act({"windowsize", "--sync", "360", "640", "windowfocus", "--sync"});
    Vector2 releasedAt;
    bool acted = false, escaped = false;
    GameObject::create("script").add<Script>().update = [&] {
        // The tool acts once, and not before the new size has arrived, because the click's place
        // is reckoned for a height of 640.
        if (Screen::height == 640 && !std::exchange(acted, true)) {
            // The key goes to window 0, which for xdotool means the one that has the focus, as a
            // keystroke from the keyboard and not as an event sent to one window.
            act({"mousemove", "--window", "%1", "170", "569", "click", "1", "key", "--window", "0", "Escape"});
        }
        // Noted before the check for Escape, so a release in that same step still counts.
        if (Input::released()) releasedAt = Input::pointerPosition();
        if (!Input::keyPressed(Input::Key::Escape)) return;
        escaped = true;
        expectRedCube();
        Runtime::requestQuit();
    };
    EXPECT_TRUE(runMainLoop(window));
    // The loop also ends when the Script gives up, so its return alone does not show that the key
    // arrived.
    EXPECT_TRUE(escaped);
    // The tool counts y from the top, the game from the bottom, and both positions mean the middle
    // of a pixel: 640 - 569.5 = 70.5.
    EXPECT_THAT(releasedAt, IsNear(Vector2{170.5f, 70.5f}, 0.01f));
    EXPECT_EQ(rings, 1);
}

TEST_F(WindowTest, TheClockStandsStillWhileTheWindowIsAwayAndASignalPausesBeforeItEnds) {
    const VirtualDisplay display;
    Window window(title, Window::Size{200, 200});
    act({"windowfocus", "--sync"});
    using Words = std::vector<std::string>;
    // The sleep comes before the search, so the window stays away for at least 0.3 seconds in
    // which no frame may be counted.
    const Words findTrial{"xdotool", "sleep", "0.3", "search", "--name", title};
    // Each way away, and the way back a little later. Without a window manager, nothing else gives back the focus.
    const std::pair<Words, Words> ways[] = {
        {{"xdotool", "search", "--maxdepth", "0", "", "windowfocus"}, {"windowfocus"}},
        {{"xdotool", "search", "--name", title, "windowunmap"}, {"windowmap", "--sync", "windowfocus"}},
    };
    std::vector<std::pair<bool, int64_t>> pauses;
    // These processes are started but not waited for here: the loop has to go on running to notice
    // what they do.
    std::optional<Process> going, comeback;
    int64_t goAt = 2;
    Script& script = GameObject::create("script").add<Script>();
    // Should the display lose one of the tool's events, the loop is ended rather than left to wait for it for good.
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    script.update = [&] {
        // Two entries, a pause and a return, belong to each way. With none noted yet the first way
        // is taken, with two the second.
        if (Time::frameCount == goAt) going.emplace(ways[pauses.size() / 2].first);
        if (std::chrono::steady_clock::now() > giveUpAt) {
            ADD_FAILURE() << "the window never came back: " << pauses.size() << " pauses seen";
            std::raise(SIGINT);
        }
    };
    script.pause = [&](bool paused) {
        pauses.emplace_back(paused, Time::frameCount);
        if (pauses.size() > std::size(ways) * 2) return;
        // After the last return the signal is raised. It should bring one more pause, the fifth
        // entry, which the check above lets pass without starting anything.
        if (pauses.size() == std::size(ways) * 2) {
            std::raise(SIGINT);
        } else if (paused) {
            Words back = findTrial;
            // One or three entries are noted here, so halving picks the way that has just been
            // taken.
            std::ranges::copy(ways[pauses.size() / 2].second, std::back_inserter(back));
            comeback.emplace(back);
        } else {
            goAt = Time::frameCount + 2;
        }
    };
    EXPECT_TRUE(runMainLoop(window));
    ASSERT_EQ(pauses.size(), 5u);
    for (size_t way = 0; way < std::size(ways); ++way) {
        EXPECT_TRUE(pauses[2 * way].first) << way;
        // The return carries the same frame number as the pause, so no step ran in between.
        EXPECT_EQ(pauses[2 * way + 1], std::pair(false, pauses[2 * way].second)) << way;
    }
    EXPECT_GT(pauses[2].second, pauses[1].second) << "it runs on after coming back";
    EXPECT_TRUE(pauses[4].first);
    // The signal is raised at the fourth entry, and the loop may run only a few frames more before
    // it pauses and ends.
    EXPECT_LE(pauses[4].second - pauses[3].second, 6);
}

}  // namespace
}  // namespace vellaro
