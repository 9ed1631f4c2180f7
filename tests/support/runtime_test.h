// The fixture that most tests stand on: a fresh runtime, an empty data folder, and a log that can be read back.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/game_object.h"

namespace vellaro {

// A test fails when the frame loop caught more errors, or fewer, than it expects.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    static void step(int frames = 1);
    static void run(float seconds);
    // Loads a scene written in Lua (see platform/scene/description.h) and takes its first step.
    static void loadSceneText(const std::string& lua);

    // A press and a release at a pixel, a step each.
    static void click(Vector2 pixel);
    // A press, an even move over that many steps, and a release.
    static void drag(Vector2 from, Vector2 to, int frames = 10);

    // How many lines of the log contain the text.
    int logged(std::string_view text) const;

    std::vector<std::string> log;
    int expectedErrors = 0;

private:
    std::string dataFolder_;
};

std::ostream& operator<<(std::ostream& out, Vector2 v);
std::ostream& operator<<(std::ostream& out, Vector3 v);

MATCHER_P2(IsNear, expected, tolerance, "") { return distance(arg, expected) <= tolerance; }

}  // namespace vellaro
