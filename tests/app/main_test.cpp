// The real program, as a user starts it.
#include <csignal>
#include <filesystem>

#include "platform/core/device.h"
#include "platform/core/files.h"
#include "tests/support/process.h"
#include "tests/support/runtime_test.h"

namespace vellaro {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

struct ProgramTest : RuntimeTest {
    std::string program = Files::join(Files::programFolder(), "vellaro");

    // env sets the variables for the game alone and must stand before the program, whose own
    // arguments come last.
    Words command(Words arguments, const std::string& soundDriver = "null") const {
        arguments.insert(arguments.begin(), {"env", "ALSOFT_DRIVERS=" + soundDriver, "ALSOFT_LOGLEVEL=0", program});
        return arguments;
    }
    void expectRefusal(const Words& arguments, const std::string& complaint) const {
        Process game(command(arguments));
        // A game killed by a signal gives -1, so a crash does not pass for a refusal.
        EXPECT_GT(game.finish(), 0) << complaint;
        EXPECT_THAT(game.output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(game.output, '\n'), 1) << game.output;
    }
};

TEST_F(ProgramTest, BadInputGetsOneLineAndAFailingStatus) {
    // The game inherits this environment. Without a display the bad arguments are still what it
    // names, and only a valid scene gets as far as the missing display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    expectRefusal({"--fly"}, "--fly");
    for (const char* size : {"big", "720x", "0x0", "99999999999x5", "720x1280x3"})
        expectRefusal({"--size", size}, size);
    expectRefusal({"--scene", "Level9999"}, "no scene named \"Level9999\"");
    expectRefusal({"--scene", "Level111"}, "no usable display");

    Process version(command({"--version"}));
    EXPECT_EQ(version.finish(), 0);
    EXPECT_THAT(version.output, testing::StartsWith("Vellaro 1."));
}

TEST_F(ProgramTest, MissingOrFaultyContentIsNamed) {
    const VirtualDisplay display;
    const std::string folder = Device::dataFolder;
    // From here on expectRefusal starts the copy, which stands in a folder without content.
    const std::string original = std::exchange(program, Files::join(folder, "vellaro"));
    std::filesystem::copy_file(original, program);
    expectRefusal({}, "content is missing from " + folder);

    // hasScene says yes to every name, so the game goes on to call scene, where indexing the nil
    // `missing` fails on the second line of the script.
    ASSERT_TRUE(Files::replace(Files::join(folder, "content/catalog.lua"),
                               asBytes("return { hasScene = function() return true end,\n"
                                       "scene = function() return missing.field end }")));
    expectRefusal({"--data", folder}, "catalog.lua:2:");

    // Exactly as a mistake in the text does.
    ASSERT_TRUE(Files::replace(Files::join(folder, "content/catalog.lua"),
                               asBytes("return { hasScene = function() return true end,\n"
                                       "scene = function() local t = {} while true do t[#t + 1] = t end end }")));
    // `t` keeps every new table reachable, so collecting garbage frees nothing and only the limit
    // ends the loop.
    Process greedy(command({"--data", folder}));
    EXPECT_EQ(greedy.finish(), 1);
    EXPECT_EQ(greedy.output, "error: catalog.lua:2: the script needs more than 256 MiB\n");
}

TEST_F(ProgramTest, ItGoesOnWithoutSoundOrSavingAndEndsWellOnASignal) {
    const VirtualDisplay display;
    // /dev/null is not a folder, so nothing can be created beneath it, whoever runs the test.
    Process game(command({"--scene", "Level111", "--size", "180x320", "--data", "/dev/null/data"}, "none"));
    // The signal must find the game running. Status 0 then means that it ended in its own way, as
    // the default action of SIGTERM would have killed it.
    ASSERT_TRUE(game.waitFor("Selected language")) << game.output;
    game.signal(SIGTERM);
    EXPECT_EQ(game.finish(), 0) << game.output;
    EXPECT_THAT(game.output, HasSubstr("warning: Cannot write to /dev/null/data"));
    EXPECT_THAT(game.output, testing::ContainsRegex("warning: [^\n]*sound"));
}

}  // namespace
}  // namespace vellaro
