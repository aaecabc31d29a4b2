#include "platform/core/log.h"

#include <fmt/format.h>

#include <utility>

#include "platform/core/error.h"

namespace Platform {
namespace {

// Outside tests nobody takes the faults, so only the first ones are kept.
constexpr size_t kMostFaults = 100;

std::vector<std::string> g_Faults;
Log::Sink g_Sink;

}  // namespace

void Log::Caught(std::string_view where, const std::exception& exception) {
    const auto* error = dynamic_cast<const Platform::Error*>(&exception);
    Fault(fmt::format("exception in {}: {}{}", where, exception.what(), error ? error->Trace() : ""));
}

std::vector<std::string> Log::TakeFaults() {
    return std::exchange(g_Faults, {});
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(g_Sink, std::move(sink));
}

void Log::Write(Level level, std::string_view message) {
    static constexpr const char* kLabels[] = {"info", "warning", "error", "fault"};
    if (level == Level::Fault && g_Faults.size() < kMostFaults) g_Faults.emplace_back(message);
    if (g_Sink) {
        g_Sink(level, message);
    } else {
        fmt::print(stderr, "[{}] {}\n", kLabels[static_cast<int>(level)], message);
    }
}

}  // namespace Platform
