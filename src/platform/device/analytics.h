// The stand-in for an analytics service. Nothing leaves the machine: events become lines of "analytics.log".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "platform/core/action.h"

namespace Platform::Analytics {

inline constexpr const char* kFileName = "analytics.log";
inline constexpr const char* kVersion = "local 1.0";

struct Event {
    std::string token;
    std::vector<std::pair<std::string, std::string>> parameters;
    std::optional<double> revenue;
    std::string currency;
};

NEROVA_ENUM(Environment, Sandbox, Production);
NEROVA_ENUM(LogLevel, Verbose, Info, Warn, Error, Suppress);

// How the game starts the service, and whom the service tells how its work went. Nothing here fails and no link or
// attribution ever arrives, so only `eventTracked` and `appStartTracked` are ever called, each a few frames later.
struct Settings {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    LogLevel logLevel = LogLevel::Info;
    bool sendInBackground = false;
    // With the event's token.
    Action<std::string> eventTracked;
    Action<std::string> eventFailed;
    Action<> appStartTracked;
    Action<std::string> appStartFailed;
    // With the link, and with the new attribution's network name.
    Action<std::string> deferredDeepLink;
    Action<std::string> attributionChanged;
};

void Start(const Settings& settings);
void Track(const Event& event);
void TrackAdRevenue(const std::string& source, const std::string& json);
void SetPaused(bool isPaused);

}  // namespace Platform::Analytics
