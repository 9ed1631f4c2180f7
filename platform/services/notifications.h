// Reminders that the device shows while the game is closed. The desktop only records them, in the data folder.
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <vector>

namespace vellaro {

struct Notification {
    std::chrono::seconds delay{};
    std::string title;
    std::string message;
    std::array<float, 4> smallIconColor{1, 1, 1, 1};
    int smallIcon = 0;  // an index into the device's list of symbols
    bool silent = false;
};

// A failure is logged here and never reaches the caller.
namespace Notifications {

void schedule(const Notification& notification);
void cancelAll();

// What this run has scheduled and not cancelled.
const std::vector<Notification>& pending();

}  // namespace Notifications
}  // namespace vellaro
