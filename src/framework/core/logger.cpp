#include "framework/core/logger.h"

#include "platform/core/log.h"
#include "platform/text/strings.h"

namespace NN {
namespace {

// "void Game::TideSystem::Collect(int)" at line 42 gives "Game.TideSystem.Collect.42".
std::string FrameLine(std::source_location where) {
    std::string name = Strings::Replace(where.function_name(), "(anonymous namespace)::", "");
    name = name.substr(0, name.find('('));
    name = name.substr(name.find_last_of(" *&") + 1);
    return Format("{0}.{1}", Strings::Replace(name, "::", "."), where.line());
}

// A failed check names the check, as the engine's own frame would, and also the code that made it, which is the place
// to look.
std::string AssertLine(std::source_location where) {
    return "NN.Checker.Assert in " + FrameLine(where);
}

}  // namespace

void Logger::Warning(std::source_location where) {
    WriteWarning(FrameLine(where));
}

void Logger::Error(std::source_location where) {
    WriteError(FrameLine(where));
}

bool Logger::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void Logger::WriteInfo(const std::string& text) {
    Log::Info(text);
}

void Logger::WriteWarning(const std::string& text) {
    Log::Warning(text);
}

void Logger::WriteError(const std::string& text) {
    Log::Error(text);
}

void Checker::Fail(std::source_location where) {
    Log::Fault(AssertLine(where));
}

void Checker::Fail(std::source_location where, const std::string& text) {
    Log::Error(AssertLine(where));
    Log::Fault(text);
}

}  // namespace NN
