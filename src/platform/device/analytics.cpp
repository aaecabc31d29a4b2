/*
 * Writes each call as one line of the log through Record. Start also keeps a copy of the settings
 * for the run, and Track takes its callback from that copy, so Start has to come first for an
 * event's answer to be heard.
 */
#include "platform/device/analytics.h"

#include "platform/core/per_run.h"
#include "platform/device/service_support.h"

namespace Platform::Analytics {
namespace {

PerRun<Settings> g_Settings;

}  // namespace

using ServiceSupport::AnswerLater;
using ServiceSupport::Record;

void Start(const Settings& settings) {
    *g_Settings = settings;
    Record(kFileName, fmt::format("start {} {} log={} background={}", settings.appToken, EnumName(settings.environment),
                                  EnumName(settings.logLevel), settings.sendInBackground ? "on" : "off"));
    AnswerLater(settings.appStartTracked);
}

void Track(const Event& event) {
    std::string line = "event " + event.token;
    for (const auto& [name, value] : event.parameters) line += fmt::format(" {}={}", name, value);
    // The currency is written only along with a revenue: token "abc" with level=3 and 0.99 in USD
    // gives "event abc level=3 revenue=0.99 USD".
    if (event.revenue) line += fmt::format(" revenue={} {}", *event.revenue, event.currency);
    Record(kFileName, line);
    // Callback and token are copied, because the answer runs after Track has returned.
    AnswerLater({kUnowned, [answer = g_Settings->eventTracked, token = event.token] { answer(token); }});
}

void TrackAdRevenue(const std::string& source, const std::string& json) {
    Record(kFileName, fmt::format("advert {} {}", source, json));
}

void SetPaused(bool isPaused) {
    Record(kFileName, isPaused ? "pause" : "resume");
}

}  // namespace Platform::Analytics
