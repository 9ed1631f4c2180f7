/*
 * Sets up and clears away the runtime around each test, and plays time and input into it. Time
 * passes only through step, which the other helpers call, so a test decides how many frames go by.
 * Input is fed first and a step follows, in which the runtime can take it up. Log lines gather in
 * `log` for as long as the listener is set.
 */
#include "tests/support/runtime_test.h"

#include <algorithm>

#include "platform/core/clock.h"
#include "platform/core/content.h"
#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"

namespace vellaro {

RuntimeTest::RuntimeTest() : dataFolder_(Files::makeTemporaryFolder()) {
    Device::dataFolder = dataFolder_;
    Device::systemLanguage = "English";
    Device::openUrl = [](const std::string&) {};
    Screen::width = 720;
    Screen::height = 1280;
    Runtime::reset();
    Log::setListener([this](Log::Level, std::string_view line) { log.emplace_back(line); });
}

RuntimeTest::~RuntimeTest() {
    EXPECT_EQ(Runtime::caughtErrors(), expectedErrors) << "errors caught by the frame loop";
    Runtime::reset();
    // Must come before the lines are printed: the listener would append each printed line to the
    // very list being walked.
    Log::setListener({});
    if (HasFailure()) {
        for (const std::string& line : log) Log::info("log: {}", line);
    }
    Content::forgetProvided();
    Files::removeFolder(dataFolder_);
}

void RuntimeTest::step(int frames) {
    for (int i = 0; i < frames; ++i) Runtime::step();
}

// Rounds to whole steps: at 60 steps a second, 1.6 seconds would be 96.
void RuntimeTest::run(float seconds) { step(roundToInt(seconds * Time::stepsPerSecond)); }

void RuntimeTest::loadSceneText(const std::string& lua) {
    Content::provide("screens/Fixture.lua", lua);
    Scenes::load("Fixture");
    step();
}

void RuntimeTest::click(Vector2 pixel) { drag(pixel, pixel, 0); }

// Ten frames make twelve steps, with the press and the release. The fifth move lies halfway and
// the tenth exactly at `to`; with no frames the loop is skipped, which makes a click.
void RuntimeTest::drag(Vector2 from, Vector2 to, int frames) {
    Input::feedButton(Input::Button::Primary, true, from);
    step();
    for (int i = 1; i <= frames; ++i) {
        Input::feedMove(lerp(from, to, static_cast<float>(i) / frames));
        step();
    }
    Input::feedButton(Input::Button::Primary, false, to);
    step();
}

int RuntimeTest::logged(std::string_view text) const {
    // Counts a line once, however often the text occurs in it.
    return static_cast<int>(std::ranges::count_if(log, [&](const auto& line) { return line.find(text) != line.npos; }));
}

// GoogleTest finds these operators by the namespace of the vectors and uses them in its failure
// messages.
std::ostream& operator<<(std::ostream& out, Vector2 v) { return out << '(' << v.x << ", " << v.y << ')'; }

std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace vellaro
