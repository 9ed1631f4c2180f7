// The real program in a real window, played with a real mouse.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/camera_stack.h"
#include "engine/inventory.h"
#include "engine/level_base.h"
#include "engine/level_save.h"
#include "lab/eyes.h"
#include "lab/finger.h"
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

    // Only what comes after the text that was last waited for counts.
    void waitFor(const std::string& logText) {
        EXPECT_TRUE(process_.waitFor(logText, readUpTo_)) << process_.output;
        if (const size_t at = process_.output.find(logText, readUpTo_); at != process_.output.npos)
            readUpTo_ = at + logText.size();
    }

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

    // What a phone's system does to an app that it needs the memory of, and what a crash does.
    void kill() {
        process_.signal(SIGKILL);
        EXPECT_EQ(process_.finish(), -1);
    }

    // A virtual display has no window manager, so the focus goes only where it is sent.
    void focus() { EXPECT_EQ(Process({"xdotool", "windowfocus", "--sync", std::to_string(window_)}).finish(), 0); }
    void focusDesktop() {
        EXPECT_EQ(Process({"xdotool", "search", "--maxdepth", "0", "", "windowfocus", "--sync"}).finish(), 0);
    }

private:
    Process process_;
    unsigned long window_ = 0;
    size_t readUpTo_ = 0;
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

TEST(Playing, AKillLosesNothingFromBeforeTheLastSolvedQuestOrTheLastTimeTheWindowWasLeft) {
    installLevelTable();
    Lab::Stage stage({});
    stage.open("Level116");
    stage.settle();
    Lab::Finger finger(stage);
    List<Vector2> pixels;
    for (const char* name : {"plankPickUp", "zoom01", "PlankHouseZoom"}) {
        pixels.push_back(Lab::aimAt(Lab::elementNamed(name)).pixel.value());
        finger.tap(pixels.back());
        stage.settle();
    }
    // The pixels were found in a game that saved as it went, and the real one starts afresh.
    CameraControls::eraseLevelSave(116);

    // The log tells when a save begins, and the file when it is whole.
    const std::string path = CameraControls::levelSavePath(116);
    const auto awaitNewSave = [&](const Bytes& old) {
        for (int tries = 0; tries < 600 && Files::read(path).value_or(Bytes{}) == old; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return Files::read(path).value_or(Bytes{});
    };

    const VirtualDisplay display;
    RunningGame first("Level116");
    first.clickUntil(pixels[0], "CLOSED: GetPlank");
    const Bytes afterQuest = awaitNewSave({});
    EXPECT_FALSE(afterQuest.empty());
    first.kill();
    stage.open("Level116");
    EXPECT_FALSE(LevelBase::isQuestOpen("GetPlank"));
    ASSERT_TRUE(CameraControls::inventory[0]);
    EXPECT_EQ(LevelBase::items[CameraControls::inventory[0]->itemId], "Plank");

    RunningGame second("Level116");
    second.focus();
    second.clickUntil(pixels[1], "Moving to: cam_02");
    second.focusDesktop();
    EXPECT_TRUE(awaitNewSave(afterQuest) != afterQuest) << "leaving the window saves";
    // Back in the window, it goes on as before; what it does now is lost.
    second.focus();
    second.clickUntil(pixels[2], "Moving to: camPlankHouse");
    second.kill();
    stage.open("Level116");
    EXPECT_EQ(CameraControls::getCurrentCamera()->name, "cam_02");
}

}  // namespace
}  // namespace vellaro
