// The stand-in for the phone's notification scheduler. What it is told becomes lines of "notifications.log".
#pragma once

#include <string>
#include <vector>

namespace Platform::Notifications {

inline constexpr const char* kFileName = "notifications.log";

void Schedule(const std::string& entries);
void Cancel(const std::vector<int>& ids);
void SetGameRunning(bool isRunning);
void Resume();

}  // namespace Platform::Notifications
