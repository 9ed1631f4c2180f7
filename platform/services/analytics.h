// Usage events. The desktop only records them, in the data folder: nothing leaves the machine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellaro::Analytics {

void customEvent(std::string_view name);
void levelStart(int level);
void levelComplete(int level);
void levelQuit(int level);

// The events of this run, oldest first: a custom event's name, or "level_start 3", "level_complete 3", "level_quit 3".
const std::vector<std::string>& events();

}  // namespace vellaro::Analytics
