// vellaro-lab plays, draws and checks the game without a window.
#include <CLI/CLI.hpp>
#include <charconv>

#include "lab/commands.h"
#include "lab/failure.h"
#include "lab/feel.h"
#include "lab/names.h"
#include "levels/level_table.h"
#include "platform/render/offscreen.h"

namespace vellaro::Lab {
namespace {

constexpr int smallestSide = 64;
constexpr int largestSide = 4096;

// The number has to fill the whole text: "12" gives 12, while "12x", " 12" and an empty text give
// nothing.
template <class Number>
std::optional<Number> numberIn(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// An option whose value is a few numbers, in a form such as "WxH".
template <class Number>
CLI::Option* addNumbers(CLI::App& command, const std::string& name, const std::string& form, const char* separator,
                        const std::string& help, std::function<void(const List<Number>&)> take) {
    // Runs during the parse, long after addNumbers has returned, and so holds copies of all it
    // uses.
    const auto read = [=](const std::string& text) {
        const List<std::string> parts = split(text, separator);
        List<Number> numbers;
        for (const std::string& part : parts) {
            // A part that is no number is left out here and missed in the count below. For "WxH",
            // "720xabc" has two parts but one number, and "720x1280x3" has three parts for a form
            // of two; both are refused. So `take` gets exactly as many numbers as the form has and
            // may index them unchecked.
            if (const std::optional<Number> number = numberIn<Number>(part)) numbers.push_back(*number);
        }
        if (numbers.size() != parts.size() || parts.size() != split(form, separator).size()) {
            throw CLI::ValidationError(name, "expected " + form);
        }
        take(numbers);
    };
    return command.add_option_function<std::string>(name, read, help)->type_name(form);
}

CLI::Option* addPoint(CLI::App& command, const std::string& name, const std::string& help,
                      std::optional<Vector3>& point) {
    // What is captured is the optional that `point` refers to, not the parameter, so it has to
    // outlive the parse. The callers pass members of Program.
    return addNumbers<float>(command, name, "X,Y,Z", ",", help, [&](auto& n) { point = Vector3{n[0], n[1], n[2]}; });
}

// The constructor declares the commands, and run() parses and carries out the chosen one. Options
// write into the members below, and a command's callback reads them once its options are in. Since
// the callbacks hold `this` and the options hold references to members, a Program must stay where
// it was made.
class Program {
public:
    Program() {
        // Exactly one command has to be given, which is why the commands can share the members for
        // their options.
        app_.require_subcommand(1);
        addWalk();
        addLook();
        addMonkey();
        addHints();
        addBench();
        addLevelCommand("elements", "List a level's registry after its start").callback([this] {
            listElements(levelId_, stage_);
        });
        addLevelCommand("flights", "Find where a walkthrough's camera passes through scenery").callback([this] {
            checkFlights(levelId_, stage_);
        });
        addLevelCommand("feel", "Measure how what a walkthrough drags and turns follows the finger").callback([this] {
            feelLevel(levelId_, stage_);
        });
        addLevelCommand("check", "Find the faults of a level's scene").callback([this] {
            checkLevel(levelId_, stage_);
        });
    }

    // Gives the status for the process: 0 when the command went through, CLI11's own code for a
    // bad command line, 1 for a failure. The commands run inside parse(), so their failures come
    // out here as well.
    int run(int argc, char** argv) {
        try {
            app_.parse(argc, argv);
            return 0;
        } catch (const CLI::ParseError& error) {
            return app_.exit(error);
        } catch (const std::runtime_error& failure) {
            // Sends out what was printed so far, so that the failure comes after it where both
            // streams end in one place.
            std::fflush(stdout);
            fmt::print(stderr, "{}\n", failure.what());
            return 1;
        }
    }

private:
    CLI::App& addCommand(const std::string& name, const std::string& help) {
        CLI::App& command = *app_.add_subcommand(name, help);
        // Both sides are checked before either is stored: 64x4096 passes, 63x1280 does not. The
        // error is thrown within the parse and is reported like any other bad option.
        addNumbers<int>(command, "--size", "WxH", "x", "The screen in pixels (720x1280)", [this](auto& sides) {
            if (std::min(sides[0], sides[1]) < smallestSide || std::max(sides[0], sides[1]) > largestSide) {
                throw CLI::ValidationError("--size", fmt::format("sides run from {} to {}", smallestSide, largestSide));
            }
            stage_.width = sides[0];
            stage_.height = sides[1];
        });
        command.add_option("--seed", stage_.seed, "Of the random numbers (1)");
        command.add_option("--data", stage_.dataFolder, "The data folder (a temporary one)");
        command.add_flag("--verbose", stage_.verbose, "Show the game's log and each press");
        return command;
    }

    // For commands that take a single level by number. "walk" and "look" also accept names, so
    // they read a text into subject_ and turn it into a number themselves.
    CLI::App& addLevelCommand(const std::string& name, const std::string& help) {
        CLI::App& command = addCommand(name, help);
        command.add_option("ID", levelId_, "The level's id")->required();
        return command;
    }

    void addWalk() {
        CLI::App& command = addCommand("walk", "Play a level's walkthrough");
        command.add_option("ID", subject_, "The level's id, \"campaign\" for the whole game, or \"episodeN\"")
            ->required();
        command.add_option("--file", walk_.file, "Another walkthrough than the level's own");
        command.add_flag("--resume", walk_.resume, "Save, load anew and restore after every step");
        CLI::Option* shots = command.add_option("--shots", walk_.shots, "A folder for a picture after each step");
        command.add_flag("--taps", walk_.taps, "Tint the pictures by what a tap would reach")->needs(shots);
        // "10-20" sets firstLine to 10 and lastLine to 20.
        addNumbers<int>(command, "--lines", "A-B", "-", "Only these lines get pictures", [this](auto& lines) {
            walk_.firstLine = lines[0];
            walk_.lastLine = lines[1];
        })->needs(shots);
        command.callback([this] {
            // The words are tried before the number. The options for a single level are refused
            // here rather than by the parser, since whether they fit depends on the subject.
            if (subject_ == "campaign") {
                if (walk_.resume || !walk_.file.empty() || !walk_.shots.empty())
                    fail("--resume, --file and --shots are for a single level");
                return walkCampaign(stage_);
            }
            if (subject_.starts_with("episode")) {
                if (walk_.resume || !walk_.file.empty() || !walk_.shots.empty())
                    fail("--resume, --file and --shots are for a single level");
                // What follows the word has to be a number in full: "episode3" gives 3, while
                // "episode" alone or "episode3b" fails.
                const std::optional<int> episode = numberIn<int>(subject_.substr(std::string_view("episode").size()));
                if (!episode) fail("\"{}\" names no episode", subject_);
                return walkEpisode(*episode, stage_);
            }
            const std::optional<int> levelId = numberIn<int>(subject_);
            if (!levelId) fail("\"{}\" is not a level's id", subject_);
            walkLevel(*levelId, stage_, walk_);
        });
    }

    void addLook() {
        CLI::App& command = addCommand("look", "Draw a scene from every viewpoint");
        command.add_option("SCENE", subject_, "A scene's name, or a level's id")->required();
        command.add_option("--out", look_.folder, "The folder for the pictures")->required();
        command.add_option_function<std::string>(
            "--only", [this](const std::string& names) { look_.only = split(names, ","); }, "Viewpoints: camA,camB");
        CLI::Option* from = addPoint(command, "--from", "Look from this point instead", look_.from);
        addPoint(command, "--at", "and at this one", look_.at)->needs(from);
        // With the need above it this ties the two points together: either both are given or
        // neither.
        from->needs("--at");
        command.callback([this] {
            const std::optional<int> levelId = numberIn<int>(subject_);
            // A number is looked up as a level's id; any other text is taken as the scene's name.
            look(levelId ? levelScene(*levelId) : subject_, stage_, look_);
        });
    }

    void addMonkey() {
        CLI::App& command = addLevelCommand("monkey", "Tap, drag, go back and restore at random");
        command.add_option("--frames", frames_, "For how many steps of the game")
            ->check(CLI::PositiveNumber)
            ->capture_default_str();
        command.callback([this] { runMonkey(levelId_, stage_, frames_); });
    }

    void addHints() {
        CLI::App& command = addLevelCommand("hints", "Record a level's hints from its walkthrough");
        CLI::Option* verify = command.add_flag("--verify")->description("Watch the baked hints instead");
        command.add_option("--shots", walk_.shots, "A folder for a picture of each second")->needs(verify);
        // `verify` is a pointer to an option that app_ owns, so the copy stays good after this
        // method returns. Dereferenced, it tells whether the flag was given.
        command.callback(
            [=, this] { *verify ? verifyHints(levelId_, stage_, walk_.shots) : bakeHints(levelId_, stage_); });
    }

    void addBench() {
        CLI::App& command = addCommand("bench", "Measure loading, stepping, drawing and memory");
        // Without ids the list reaches bench() empty. The two flags below need at least one id.
        CLI::Option* ids = command.add_option("ID", levelIds_, "Levels' ids, benched in turn as all are (all)");
        command.add_flag("--views", bench_.views, "List every viewpoint's drawing, slowest first")->needs(ids);
        command.add_flag("--phases", bench_.phases, "Time the parts of the level's load")->needs(ids);
        command.callback([this] { bench(List<int>(levelIds_.begin(), levelIds_.end()), bench_, stage_); });
    }

    CLI::App app_{"Plays, draws and checks Vellaro without a window", "vellaro-lab"};
    std::string subject_;
    int levelId_ = 0;
    std::vector<int> levelIds_;
    int frames_ = 18000;
    BenchOptions bench_;
    StageOptions stage_;
    WalkOptions walk_;
    LookOptions look_;
};

}  // namespace
}  // namespace vellaro::Lab

// The level table is installed before any command can run. The Program is a temporary, gone by the
// end of its line, so the offscreen drawing is closed after everything that the command used. As
// run() turns failures into a status, the closing also happens after a command that failed.
int main(int argc, char** argv) {
    vellaro::installLevelTable();
    const int status = vellaro::Lab::Program().run(argc, argv);
    vellaro::Offscreen::close();
    return status;
}
