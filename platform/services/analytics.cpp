#include "platform/services/analytics.h"

#include <fmt/chrono.h>

#include <ctime>
#include <fstream>

#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/scene/runtime.h"

namespace vellaro::Analytics {
namespace {

std::vector<std::string> recorded;

const Runtime::Hook resetHook = Runtime::onReset([] { recorded.clear(); });

// Each run begins the file anew, so it never grows large. A line is not worth a wait for the disk, nor a complaint.
void record(std::string event) {
    std::ofstream file(Files::join(Device::dataFolder, "analytics.log"),
                       recorded.empty() ? std::ios::trunc : std::ios::app);
    file << fmt::format("{:%F %T}\t{}\n", fmt::localtime(std::time(nullptr)), event);
    recorded.push_back(std::move(event));
}

}  // namespace

void customEvent(std::string_view name) { record(std::string(name)); }

void levelStart(int level) { record(fmt::format("level_start {}", level)); }

void levelComplete(int level) { record(fmt::format("level_complete {}", level)); }

void levelQuit(int level) { record(fmt::format("level_quit {}", level)); }

const std::vector<std::string>& events() { return recorded; }

}  // namespace vellaro::Analytics
