#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "engine/level_flow.h"
#include "frontend/campaign.h"
#include "lab/commands.h"
#include "lab/failure.h"
#include "lab/scene_check.h"
#include "lab/stopwatch.h"
#include "lab/viewpoints.h"
#include "platform/core/content.h"
#include "platform/core/files.h"
#include "platform/render/offscreen.h"
#include "platform/render/renderer.h"
#include "platform/scene/lua_catalog.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"

namespace vellaro::Lab {
namespace {

constexpr int timedSteps = 600;
constexpr int timedDrawings = 15;
constexpr int loadPasses = 3;
constexpr int growthLoads = 100, levelsInTurn = 5;

template <class Action>
double meanMilliseconds(int times, Action action) {
    const Stopwatch stopwatch;
    for (int i = 0; i < times; ++i) action();
    return stopwatch.seconds() * 1000 / times;
}

// Each time on its own, and the middle one: on a machine that others share, a frame that waited for the processor says
// what they did, not what the frame costs, and one such frame moves a mean of a few by a millisecond.
template <class Action>
double middleMilliseconds(int times, Action action) {
    List<double> readings;
    for (int i = 0; i < times; ++i) {
        const Stopwatch stopwatch;
        action();
        readings.push_back(stopwatch.seconds() * 1000);
    }
    std::ranges::nth_element(readings, readings.begin() + times / 2);
    return readings[times / 2];
}

// Wall-clock time, and the processor time that this thread spent in it.
struct Timing {
    double milliseconds = 0, processorMilliseconds = 0;
};

template <class Action>
Timing timed(Action action) {
    const Stopwatch stopwatch;
    action();
    return {stopwatch.seconds() * 1000, stopwatch.processorSeconds() * 1000};
}

// What the process holds now.
double residentMegabytes() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

List<int> allLevels() {
    List<int> ids;
    for (const std::string& name : Files::list(Files::join(Content::folder(), "levels"))) {
        if (const int id = std::atoi(name.c_str()); id > 0) ids.push_back(id);
    }
    std::ranges::sort(ids);
    return ids;
}

constexpr int objectsListed = 15;

struct ViewDrawing {
    double milliseconds = 0;
    std::string name;
    // What the renderer sent of them: where the processor draws, each costs about as much as a draw call.
    int triangles = 0;
    // The objects that sent the most, and how many each.
    List<std::pair<int, std::string>> objects;
};

List<std::pair<int, std::string>> largestObjects(const Renderer::Statistics& statistics) {
    List<std::pair<int, std::string>> objects;
    for (const auto& [name, triangles] : statistics.objectTriangles) objects.emplace_back(triangles, name);
    std::ranges::sort(objects, std::ranges::greater{});
    if (objects.size() > objectsListed) objects.resize(objectsListed);
    return objects;
}

// Every viewpoint's drawing, slowest first, so that whoever must win time back knows where to look.
List<ViewDrawing> viewDrawings() {
    List<ViewDrawing> drawings;
    for (const View& view : viewpoints()) {
        CameraControls::mainCamera->object().setPosition(view.pose.position);
        CameraControls::mainCamera->object().setRotation(view.pose.rotation);
        // The first drawing also hands meshes to the device and renews the shadows.
        Offscreen::drawFrame();
        const double time = middleMilliseconds(timedDrawings, Offscreen::drawFrame);
        const Renderer::Statistics statistics = Renderer::statistics();
        drawings.push_back({time, view.name, statistics.triangles, largestObjects(statistics)});
    }
    std::ranges::sort(drawings, std::ranges::greater{}, &ViewDrawing::milliseconds);
    if (drawings.empty()) drawings.emplace_back();
    return drawings;
}

// A load is mostly the description's Lua, whose speed on a machine that others share changes from one reading to the
// next by as much as half, in processor time as much as in wall-clock time, and stays changed for seconds. So the loads
// are timed first, in three passes over the levels: each level is opened after the one before it, drawn, as a player
// opens it, and reads its files as if for the first time. A level's figure is the middle of its three readings, which
// in a run of many levels are far apart.
std::map<int, Timing> timeLoads(const List<int>& levelIds, const StageOptions& stageOptions) {
    std::map<int, List<Timing>> readings;
    Stage stage(stageOptions);
    for (int pass = 0; pass < loadPasses; ++pass) {
        LuaCatalog::forgetCompiled("levels/");
        for (const int id : levelIds) {
            readings[id].push_back(timed([&] { stage.open(levelScene(id)); }));
            // So that the next opens after a level that has been drawn, as in play.
            Offscreen::drawFrame();
        }
    }
    std::map<int, Timing> middle;
    for (auto& [id, times] : readings) {
        std::ranges::sort(times, {}, &Timing::milliseconds);
        middle[id] = times[times.size() / 2];
    }
    return middle;
}

void benchLevel(int levelId, Timing load, bool listViews, const StageOptions& stageOptions) {
    Stage stage(stageOptions);
    stage.open(levelScene(levelId));
    stage.settle();
    const double step = meanMilliseconds(timedSteps, Runtime::step);
    Renderer::countByObject(listViews);
    const List<ViewDrawing> drawings = viewDrawings();
    Renderer::countByObject(false);
    stage.requireNoErrors();
    const ViewDrawing& slowest = drawings.front();
    fmt::print("{:5} {:8.1f} {:8.1f} {:8.3f} {:8.1f} {:10} {:12.0f}  {} ({} triangles drawn)\n", levelId,
               load.milliseconds, load.processorMilliseconds, step, slowest.milliseconds, levelTriangles(),
               residentMegabytes(), slowest.name, slowest.triangles);
    if (!listViews) return;
    fmt::print("\n draw ms  triangles drawn  view\n");
    for (const ViewDrawing& drawing : drawings) {
        fmt::print("{:8.1f} {:16}  {}\n", drawing.milliseconds, drawing.triangles, drawing.name);
    }
    fmt::print("\nat {}, the objects that sent the most triangles (what has no name of its own is its holder's)\n",
               slowest.name);
    for (const auto& [triangles, name] : slowest.objects) {
        fmt::print("{:8}  {}\n", triangles, name.empty() ? "(an object without a name)" : name);
    }
}

// Where a level's load goes, for whoever must win time back: its description, worked out from the scene's files; its
// objects and the start of its script; the first frame, which hands the meshes to the device and has their programs
// made; and taking it all down, as the next load does first. A player waits for all four.
void benchPhases(int levelId, const StageOptions& stageOptions) {
    Stage stage(stageOptions);
    const std::string scene = levelScene(levelId);
    // So that the load takes the description made here, and does not make it again.
    LuaCatalog::rememberAnswers();
    const double describe = meanMilliseconds(1, [&] { LuaCatalog::ask("scene", scene); });
    const double build = meanMilliseconds(1, [&] { stage.open(scene); });
    const double firstFrame = meanMilliseconds(1, Offscreen::drawFrame);
    const double teardown = meanMilliseconds(1, [] { Runtime::reset(); });
    fmt::print(
        "\nload ms by phase: description {:.1f}, objects and start {:.1f}, first frame {:.1f}, taking down {:.1f}\n",
        describe, build, firstFrame, teardown);
}

// The first thing that the process does, so that nothing is warm, in the game's order: the scene's description begun
// while the context is made, the scene with its first step, and its drawing.
void benchFirstFrame(const StageOptions& stageOptions) {
    Timing context, scene, drawing;
    const Timing launch = timed([&] {
        Stage stage(stageOptions);
        Scenes::describeAhead("MainMenu");
        context = timed([] {
            if (!Offscreen::open()) fail("this machine cannot draw without a window");
        });
        scene = timed([&] { stage.open("MainMenu"); });
        drawing = timed(Offscreen::drawFrame);
    });
    fmt::print(
        "first menu frame: {:.0f} ms ({:.0f} of this thread's processor time): the context {:.0f}, the menu's "
        "scene {:.0f}, its first drawing {:.0f}\n",
        launch.milliseconds, launch.processorMilliseconds, context.milliseconds, scene.milliseconds,
        drawing.milliseconds);
}

// The same few levels in turn, so that the last reading is of the same scene as the first.
void benchGrowth(const StageOptions& stageOptions) {
    Stage stage(stageOptions);
    const auto loadInTurn = [&](int loads) {
        for (int i = 0; i < loads; ++i) {
            stage.open(levelScene(Menu::campaign[i % levelsInTurn]));
            Offscreen::drawFrame();
        }
        return residentMegabytes();
    };
    const double before = loadInTurn(2 * levelsInTurn);
    fmt::print("resident before and after {} level loads: {:.0f} MiB, {:.0f} MiB\n", growthLoads, before,
               loadInTurn(growthLoads));
}

}  // namespace

void bench(const List<int>& levelIds, const BenchOptions& options, const StageOptions& stageOptions) {
    benchFirstFrame(stageOptions);
    const List<int> ids = levelIds.empty() ? allLevels() : levelIds;
    const std::map<int, Timing> loads = timeLoads(ids, stageOptions);
    fmt::print("level  load ms   cpu ms  step ms  draw ms  triangles  resident MiB  slowest view\n");
    for (const int id : ids) {
        benchLevel(id, loads.at(id), options.views, stageOptions);
        if (options.phases) benchPhases(id, stageOptions);
    }
    if (levelIds.empty()) benchGrowth(stageOptions);
}

}  // namespace vellaro::Lab
