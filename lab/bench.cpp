#include <sys/resource.h>

#include <algorithm>

#include "lab/commands.h"
#include "lab/failure.h"
#include "lab/scene_check.h"
#include "lab/stopwatch.h"
#include "platform/core/content.h"
#include "platform/core/files.h"
#include "platform/render/offscreen.h"
#include "platform/render/renderer.h"
#include "platform/scene/runtime.h"

namespace vellaro::Lab {
namespace {

constexpr int timedSteps = 600;
constexpr int timedDrawings = 10;

template <class Action>
double meanMilliseconds(int times, Action action) {
    const Stopwatch stopwatch;
    for (int i = 0; i < times; ++i) action();
    return stopwatch.seconds() * 1000 / times;
}

// The most that the process has held so far.
long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

List<int> allLevels() {
    List<int> ids;
    for (const std::string& name : Files::list(Files::join(Content::folder(), "levels"))) {
        if (const int id = std::atoi(name.c_str()); id > 0) ids.push_back(id);
    }
    std::ranges::sort(ids);
    return ids;
}

void benchLevel(int levelId, const StageOptions& stageOptions) {
    Stage stage(stageOptions);
    const double load = meanMilliseconds(1, [&] { stage.open(levelScene(levelId)); });
    stage.settle();
    const double step = meanMilliseconds(timedSteps, Runtime::step);
    // The first drawing also hands the meshes to the device.
    Offscreen::drawFrame();
    const double drawing = meanMilliseconds(timedDrawings, Offscreen::drawFrame);
    stage.requireNoErrors();
    fmt::print("{:5} {:8.1f} {:8.3f} {:8.1f} {:10} {:6} {:8}\n", levelId, load, step, drawing, levelTriangles(),
               Renderer::statistics().drawCalls, peakMegabytes());
}

}  // namespace

void bench(std::optional<int> levelId, const StageOptions& stageOptions) {
    if (!Offscreen::open()) fail("this machine cannot draw without a window");
    fmt::print("level  load ms  step ms  draw ms  triangles  calls  peak MB\n");
    for (const int id : levelId ? List<int>{*levelId} : allLevels()) benchLevel(id, stageOptions);
}

}  // namespace vellaro::Lab
