// The real program in a real window, played with a real mouse.
#include <gtest/gtest.h>

#include "engine/camera_stack.h"
#include "lab/eyes.h"
#include "lab/names.h"
#include "lab/stage.h"
#include "levels/level_table.h"
#include "platform/core/device.h"
#include "platform/core/files.h"
#include "tests/support/close_window.h"
#include "tests/support/process.h"

namespace vellaro {
namespace {

// The window is small, to be quick on a busy machine; pixels are found beforehand on a screen of twice its size.
constexpr int shrink = 2;

class RunningGame {
public:
    explicit RunningGame(const std::string& scene)
        : process_({"env", "ALSOFT_DRIVERS=null", Files::join(Files::programFolder(), "vellaro"), "--scene", scene,
                    "--size", "360x640", "--data", Device::dataFolder}) {
        waitFor("Selected language");
        Process search({"xdotool", "search", "--sync", "--name", "Vellaro"});
        EXPECT_EQ(search.finish(), 0);
        window_ = std::stoul(search.output);
    }

    void waitFor(const std::string& logText) { EXPECT_TRUE(process_.waitFor(logText)) << process_.output; }

    // A busy machine runs the game slowly, so the clicks go on, as a person's would, until the log shows their effect.
    void clickUntil(Vector2 pixel, const std::string& logText) {
        const auto whole = [](float value) { return std::to_string(roundToInt(value / shrink)); };
        const Process hand({"xdotool", "mousemove", "--window", std::to_string(window_), whole(pixel.x),
                            whole(Screen::size().y - pixel.y), "click", "--repeat", "100", "--delay", "500", "1"});
        waitFor(logText);
    }

    void close() {
        EXPECT_TRUE(askWindowToClose(window_));
        EXPECT_EQ(process_.finish(), 0) << process_.output;
    }

private:
    Process process_;
    unsigned long window_ = 0;
};

TEST(Playing, ALevelIsFoundAgainWhereTheWindowWasClosed) {
    installLevelTable();
    Lab::Stage stage({});
    stage.open("MainMenu");
    stage.run(2);
    const Vector2 play = Lab::aimAtWidget(*GameObject::find("play")).pixel.value();
    stage.open("Level111");
    stage.settle();
    const Vector2 gate = Lab::aimAt(Lab::elementNamed("zoomDoor1")).pixel.value();

    const VirtualDisplay display;
    RunningGame first("MainMenu");
    first.clickUntil(play, "Moving to: camMain");
    first.clickUntil(gate, "Moving to: camDoor1");
    first.close();

    // Closing saves again: a game that had not found its place would now write the level's start over it.
    RunningGame second("Level111");
    second.waitFor("Moving to: camMain");
    second.close();
    second.waitFor("Saving file");

    stage.open("Level111");
    EXPECT_EQ(CameraControls::getCurrentCamera()->name, "camDoor1");
}

}  // namespace
}  // namespace vellaro
