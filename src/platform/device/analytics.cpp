#include "platform/device/analytics.h"

#include "platform/device/service_support.h"

namespace Platform::Analytics {

using ServiceSupport::Record;

void Start(const std::string& appToken) {
    Record(kFileName, "start " + appToken);
}

void Track(const Event& event) {
    std::string line = "event " + event.token;
    for (const auto& [name, value] : event.parameters) line += fmt::format(" {}={}", name, value);
    if (event.revenue) line += fmt::format(" revenue={} {}", *event.revenue, event.currency);
    Record(kFileName, line);
}

void TrackAdRevenue(const std::string& source, const std::string& json) {
    Record(kFileName, fmt::format("advert {} {}", source, json));
}

void SetPaused(bool isPaused) {
    Record(kFileName, isPaused ? "pause" : "resume");
}

}  // namespace Platform::Analytics
