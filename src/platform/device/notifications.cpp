/*
 * Writes each call as one line of the log and keeps no state of its own; Cancel joins its ids with
 * commas, so 3 and 7 become "cancel 3,7".
 */
#include "platform/device/notifications.h"

#include <fmt/ranges.h>

#include "platform/device/service_support.h"

namespace Platform::Notifications {

using ServiceSupport::Record;

void Schedule(const std::string& entries) {
    Record(kFileName, "schedule " + entries);
}

void Cancel(const std::vector<int>& ids) {
    Record(kFileName, fmt::format("cancel {}", fmt::join(ids, ",")));
}

void SetGameRunning(bool isRunning) {
    Record(kFileName, isRunning ? "running" : "stopped");
}

void Resume() {
    Record(kFileName, "resume");
}

}  // namespace Platform::Notifications
