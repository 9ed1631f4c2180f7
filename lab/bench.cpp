#include <unistd.h>

#include <algorithm>
#include <fstream>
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

namespace vellaro::Lab {
namespace {

constexpr int timedSteps = 600;
constexpr int timedDrawings = 10;
constexpr int growthLoads = 100, levelsInTurn = 5;

template <class Action>
double meanMilliseconds(int times, Action action) {
    const Stopwatch stopwatch;
    for (int i = 0; i < times; ++i) action();
    return stopwatch.seconds() * 1000 / times;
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
        const double time = meanMilliseconds(timedDrawings, Offscreen::drawFrame);
        const Renderer::Statistics statistics = Renderer::statistics();
        drawings.push_back({time, view.name, statistics.triangles, largestObjects(statistics)});
    }
    std::ranges::sort(drawings, std::ranges::greater{}, &ViewDrawing::milliseconds);
    if (drawings.empty()) drawings.emplace_back();
    return drawings;
}

void benchLevel(int levelId, bool listViews, const StageOptions& stageOptions) {
    Stage stage(stageOptions);
    const double load = meanMilliseconds(1, [&] { stage.open(levelScene(levelId)); });
    stage.settle();
    const double step = meanMilliseconds(timedSteps, Runtime::step);
    Renderer::countByObject(listViews);
    const List<ViewDrawing> drawings = viewDrawings();
    Renderer::countByObject(false);
    stage.requireNoErrors();
    const ViewDrawing& slowest = drawings.front();
    fmt::print("{:5} {:8.1f} {:8.3f} {:8.1f} {:10} {:12.0f}  {} ({} triangles drawn)\n", levelId, load, step,
               slowest.milliseconds, levelTriangles(), residentMegabytes(), slowest.name, slowest.triangles);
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

// The first thing that the process does, so that nothing is warm: a context, the scene, its first step and drawing.
void benchFirstFrame(const StageOptions& stageOptions) {
    const double launch = meanMilliseconds(1, [&] {
        Stage stage(stageOptions);
        if (!Offscreen::open()) fail("this machine cannot draw without a window");
        stage.open("MainMenu");
        Offscreen::drawFrame();
    });
    fmt::print("first menu frame: {:.0f} ms\n", launch);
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

void bench(std::optional<int> levelId, const BenchOptions& options, const StageOptions& stageOptions) {
    benchFirstFrame(stageOptions);
    fmt::print("level  load ms  step ms  draw ms  triangles  resident MiB  slowest view\n");
    for (const int id : levelId ? List<int>{*levelId} : allLevels()) benchLevel(id, options.views, stageOptions);
    if (levelId && options.phases) benchPhases(*levelId, stageOptions);
    if (!levelId) benchGrowth(stageOptions);
}

}  // namespace vellaro::Lab
