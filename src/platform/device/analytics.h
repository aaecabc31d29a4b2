// The stand-in for an analytics service. Nothing leaves the machine: events become lines of "analytics.log".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform::Analytics {

inline constexpr const char* kFileName = "analytics.log";
inline constexpr const char* kVersion = "local 1.0";

struct Event {
    std::string token;
    std::vector<std::pair<std::string, std::string>> parameters;
    std::optional<double> revenue;
    std::string currency;
};

void Start(const std::string& appToken);
void Track(const Event& event);
void TrackAdRevenue(const std::string& source, const std::string& json);
void SetPaused(bool isPaused);

}  // namespace Platform::Analytics
