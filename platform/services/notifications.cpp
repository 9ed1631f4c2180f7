/*
 * Keeps reminders both in a list for this run and in a text file that outlasts it. Scheduling adds
 * to both and cancelling clears both, while a reset of the runtime empties the list alone.
 */
#include "platform/services/notifications.h"

#include <fmt/chrono.h>

#include "platform/core/device.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/scene/runtime.h"

namespace vellaro::Notifications {
namespace {

std::vector<Notification> scheduled;

const Runtime::Hook resetHook = Runtime::onReset([] { scheduled.clear(); });

std::string recordPath() { return Files::join(Device::dataFolder, "notifications.txt"); }

}  // namespace

void schedule(const Notification& notification) {
    scheduled.push_back(notification);

    using Clock = std::chrono::system_clock;
    // The record holds the local time at which the reminder falls due: a delay of 3600 seconds at
    // 14:00 is written as 15:00.
    const std::tm due = fmt::localtime(Clock::to_time_t(Clock::now() + notification.delay));
    const std::string record = fmt::format("{}{:%F %T}\t{}\t{}\n", Files::readText(recordPath()).value_or(""), due,
                                           notification.title, notification.message);
    if (!Files::replace(recordPath(), asBytes(record))) Log::warning("Cannot record a reminder in {}", recordPath());
}

void cancelAll() {
    scheduled.clear();
    if (!Files::remove(recordPath())) Log::warning("Cannot cancel the reminders in {}", recordPath());
}

const std::vector<Notification>& pending() { return scheduled; }

}  // namespace vellaro::Notifications
