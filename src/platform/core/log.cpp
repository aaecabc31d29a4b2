/*
 * Sends each message two ways: first to the sink, or to standard error when none is set, then to
 * the listeners of MessageReceived. Faults are also kept until TakeFaults empties the list. Write
 * and Caught share Print but differ in what they tell the listeners.
 */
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

// A fault maps to Assert; the type Exception comes from Caught alone.
Log::MessageType TypeOf(Log::Level level) {
    switch (level) {
        case Log::Level::Info:
            return Log::MessageType::Log;
        case Log::Level::Warning:
            return Log::MessageType::Warning;
        case Log::Level::Error:
            return Log::MessageType::Error;
        case Log::Level::Fault:
            return Log::MessageType::Assert;
    }
    return Log::MessageType::Log;
}

}  // namespace

Handlers<std::string, std::string, Log::MessageType>& Log::MessageReceived() {
    // Never destroyed, as the log may still be written while the program's statics are.
    static auto* const handlers = new Handlers<std::string, std::string, MessageType>();
    return *handlers;
}

void Log::Caught(std::string_view where, const std::exception& exception) {
    // Only Platform::Error carries a trace. The qualifier is needed because plain `Error` means
    // the method Log::Error here.
    const auto* error = dynamic_cast<const Platform::Error*>(&exception);
    const std::string trace = error ? error->Trace() : "";
    const std::string condition = fmt::format("exception in {}: {}", where, exception.what());
    // The sink gets text and trace in one piece and the listeners get them apart, so this calls
    // Print directly; Write would also report the type as Assert.
    Print(Level::Fault, condition + trace);
    MessageReceived()(condition, trace, MessageType::Exception);
}

std::vector<std::string> Log::TakeFaults() {
    return std::exchange(g_Faults, {});
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(g_Sink, std::move(sink));
}

void Log::Write(Level level, std::string_view message) {
    Print(level, message);
    MessageReceived()(std::string(message), std::string(), TypeOf(level));
}

void Log::Print(Level level, std::string_view message) {
    // Indexed by Level, so the order must follow that enum.
    static constexpr const char* kLabels[] = {"info", "warning", "error", "fault"};
    if (level == Level::Fault && g_Faults.size() < kMostFaults) g_Faults.emplace_back(message);
    if (g_Sink) {
        g_Sink(level, message);
    } else {
        fmt::print(stderr, "[{}] {}\n", kLabels[static_cast<int>(level)], message);
    }
}

}  // namespace Platform
