// The game: reads the command line, opens the window and the sound device, and runs.
#include <CLI/CLI.hpp>
#include <random>
#include <regex>

#include "levels/level_table.h"
#include "platform/audio/audio_device.h"
#include "platform/core/content.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/main_loop.h"
#include "platform/desktop/window.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"

namespace vellaro {
namespace {

constexpr const char* title = "Vellaro";
// The pattern in parseSize lets sides up to 9999 through, so this limit is what refuses 8193 to
// 9999.
constexpr int longestSide = 8192;
// Marks a command line that could not be parsed, so that a caller can tell it from EXIT_FAILURE,
// which stands for a game that failed.
constexpr int usageStatus = 2;

struct Options {
    std::string scene = "MainMenu";
    std::string dataFolder;
    // Stays empty unless --size is given, and goes to the window in that state.
    std::optional<Window::Size> size;
};

// The whole text has to match. "9000x720" fits the pattern but is refused because 9000 exceeds
// 8192, and "1280x" fails at the pattern already.
Window::Size parseSize(const std::string& text) {
    const auto fits = [](int side) { return side >= Window::shortestSide && side <= longestSide; };
    // At most four digits a side also means that std::stoi cannot overflow below.
    if (std::smatch sides; std::regex_match(text, sides, std::regex(R"((\d{1,4})x(\d{1,4}))"))) {
        const Window::Size size{std::stoi(sides[1]), std::stoi(sides[2])};
        if (fits(size.width) && fits(size.height)) return size;
    }
    throw CLI::ValidationError("--size", fmt::format("\"{}\" is not WIDTHxHEIGHT with sides from {} to {}", text,
                                                     Window::shortestSide, longestSide));
}

// The options are bound by reference and written during parsing, so they must outlive the parse.
// An option that is not given keeps its default.
void describeOptions(CLI::App& commandLine, Options& options) {
    commandLine.set_version_flag("--version", fmt::format("{} {}", title, VELLARO_VERSION));
    commandLine.add_option("--scene", options.scene, "The scene to begin with, such as Level111")->type_name("NAME");
    commandLine.add_option("--data", options.dataFolder, "Where saves and photos are kept")->type_name("DIR");
    // The callback runs inside parse, so the ValidationError of parseSize reaches main as a
    // CLI::ParseError and ends with the usage status.
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = parseSize(text); }, "The window's size")
        ->type_name("WxH");
}

bool play(const Options& options) {
    // Both checks come before the window, so a mistyped scene name ends in a message without one
    // opening.
    if (!Content::exists("catalog.lua")) throw GameError("The game's content is missing from " + Content::folder());
    if (!Scenes::exists(options.scene)) throw GameError("There is no scene named \"" + options.scene + "\"");
    // The window and its context take longer than the description, and need nothing of it.
    Scenes::describeAhead(options.scene);

    Window window(title, options.size);
    Device::version = VELLARO_VERSION;
    Desktop::describeDevice(title, options.dataFolder);
    // The reset precedes Scenes::load, because the reset hooks clear state that a loaded scene
    // fills, such as the published music.
    Runtime::reset(std::random_device{}());
    installLevelTable();
    Audio::openDevice();
    Scenes::load(options.scene);
    const bool endedWell = runMainLoop(window);
    Audio::closeDevice();
    return endedWell;
}

}  // namespace
}  // namespace vellaro

int main(int argumentCount, char** arguments) {
    using namespace vellaro;
    Options options;
    CLI::App commandLine("A puzzle adventure of taps and drags.", "vellaro");
    describeOptions(commandLine, options);
    try {
        commandLine.parse(argumentCount, arguments);
        return play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Success& request) {
        // Success is itself a ParseError, so it has to be caught first. Otherwise --help and
        // --version would be reported as mistakes.
        return commandLine.exit(request);
    } catch (const CLI::ParseError& error) {
        Log::error("{} (see --help)", error.what());
        return usageStatus;
    } catch (const GameError& error) {
        Log::error("{}", error.what());
        return EXIT_FAILURE;
    }
}
