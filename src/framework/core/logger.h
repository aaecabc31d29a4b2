// The game's log and its assertions. Every operation is static and works before the two systems have been made.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "framework/core/system_base.h"
#include "framework/util/std.h"
#include "platform/core/per_run.h"

namespace NN {

// A message that remembers the place in the code where it was written.
struct LogText {
    template <std::convertible_to<std::string_view> Text>
    LogText(const Text& text, std::source_location where = std::source_location::current())
        : text(text), where(where) {}

    // Only a message with parameters is a format.
    template <class... Args>
    std::string With(const Args&... param) const {
        return sizeof...(param) == 0 ? std::string(text) : STD::Format(text, param...);
    }

    std::string_view text;
    std::source_location where;
};

class Logger : public SystemBase {
public:
    // How unimportant a message is; as a threshold, the last level that is still written.
    NEROVA_NESTED_ENUM(eLevel, None, Highest, AboveNormal, Normal, BelowNormal, Lowest);

    template <class... Args>
    static void Info(eLevel level, LogText textCode, const Args&... param) {
        if (infoLogLevel() >= level) WriteInfo(textCode.With(param...));
    }
    template <class... Args>
    static void Debug(LogText textCode, eLevel level, const Args&... param) {
        if (debugLogLevel() >= level) WriteInfo("[Debug]" + textCode.With(param...));
    }

    // Warnings and errors are preceded by an entry that names the caller: "Game.TideSystem.Collect.42".
    static void Warning(std::source_location where = std::source_location::current());
    template <class... Args>
    static void Warning(LogText textCode, const Args&... param) {
        Warning(textCode.where);
        WriteWarning(textCode.With(param...));
    }
    static void Error(std::source_location where = std::source_location::current());
    template <class... Args>
    static void Error(LogText textCode, const Args&... param) {
        Error(textCode.where);
        WriteError(textCode.With(param...));
    }

    static bool isDebugBuild();
    // The thresholds: read without an argument, set with one.
    static eLevel infoLogLevel() { return ms_InfoLogLevel->value; }
    static void infoLogLevel(eLevel level) { ms_InfoLogLevel->value = level; }
    static eLevel debugLogLevel() { return ms_DebugLogLevel->value; }
    static void debugLogLevel(eLevel level) { ms_DebugLogLevel->value = level; }
    // The log cannot be switched off: the flag is only stored.
    static bool LogEnable() { return true; }
    static void LogEnable(bool enable) { ms_LogEnable->value = enable; }

private:
    // A setting that a restarted game finds at its default again.
    template <class T, T kDefault>
    struct Setting {
        T value = kDefault;
    };

    static inline PerRun<Setting<eLevel, eLevel::Lowest>> ms_InfoLogLevel;
    static inline PerRun<Setting<eLevel, eLevel::Lowest>> ms_DebugLogLevel;
    static inline PerRun<Setting<bool, false>> ms_LogEnable;

    static void WriteInfo(const std::string& text);
    static void WriteWarning(const std::string& text);
    static void WriteError(const std::string& text);
};

// Checks give their condition back and never throw; the caller decides what to skip. A Handle or Ref is a condition.
class Checker : public SystemBase {
public:
    // A failure is logged as a fault, which fails a test.
    template <class Condition>
    static bool Assert(const Condition& condition, std::source_location where = std::source_location::current()) {
        if (!condition) Fail(where);
        return Valid(condition);
    }
    template <class Condition, class... Args>
    static bool Assert(const Condition& condition, LogText textCode, const Args&... param) {
        if (!condition) Fail(textCode.where, textCode.With(param...));
        return Valid(condition);
    }

    // The silent form, for a value that the caller repairs.
    template <class Condition, class... Ignored>
    static bool Valid(const Condition& condition, const Ignored&...) {
        return static_cast<bool>(condition);
    }

private:
    static void Fail(std::source_location where);
    static void Fail(std::source_location where, const std::string& text);
};

}  // namespace NN
