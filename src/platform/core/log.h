// The program's log, and the guard that keeps an exception in the game from ending the process.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/action.h"

namespace Platform {

class Log {
public:
    enum class Level { Info, Warning, Error, Fault };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view message) { Write(Level::Info, message); }
    static void Warning(std::string_view message) { Write(Level::Warning, message); }
    static void Error(std::string_view message) { Write(Level::Error, message); }
    // A defect of the program or its content: a caught exception, a failed assertion, a missing row, template, icon
    // or text. Play goes on, but a test fails unless it takes the fault.
    static void Fault(std::string_view message) { Write(Level::Fault, message); }
    static void Caught(std::string_view where, const std::exception& exception);

    // What a message reports, as the listeners of MessageReceived see it. An exception is one that the engine caught.
    enum class MessageType { Error, Assert, Warning, Log, Exception };
    // Hears every message with its text, the stack trace (empty but for a caught exception) and its type.
    static Handlers<std::string, std::string, MessageType>& MessageReceived();

    // The faults since the last call.
    static std::vector<std::string> TakeFaults();
    // Sends the entries somewhere other than standard error. Returns the sink that it replaces.
    static Sink SetSink(Sink sink);

private:
    static void Write(Level level, std::string_view message);
    static void Print(Level level, std::string_view message);
};

// Runs a call from the engine into the game. An exception costs that one call and is logged as a fault.
template <class Call>
void Guarded(std::string_view where, Call&& call) {
    try {
        call();
    } catch (const std::exception& exception) {
        Log::Caught(where, exception);
    }
}

}  // namespace Platform
