/*
 * Records raw return addresses when an Error is built and resolves them to names only when Trace
 * is called, so an error whose trace nobody reads costs no symbol lookup.
 */
#include "platform/core/error.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <memory>

namespace Platform {
namespace {

constexpr size_t kLongestFunctionName = 160;

std::string Demangle(const char* symbol) {
    // The demangler returns a malloc'd buffer, hence `free`, or null for a name that it can't
    // read, which is then shown as it stands.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), free);
    return name ? name.get() : symbol;
}

}  // namespace

Error::Error(const std::string& message)
    : runtime_error(message), m_FrameCount(backtrace(m_Frames.data(), static_cast<int>(m_Frames.size()))) {}

std::string Error::Trace() const {
    std::string trace;
    // Frame 0 is the Error constructor itself.
    for (int frame = 1; frame < m_FrameCount; ++frame) {
        Dl_info info;
        if (!dladdr(m_Frames[frame], &info) || !info.dli_sname) continue;
        const std::string function = Demangle(info.dli_sname);
        if (function.find("std::__invoke") != std::string::npos || function.starts_with("std::")) continue;
        trace += "\n    at " + function.substr(0, kLongestFunctionName);
    }
    return trace;
}

std::string TypeName(const std::type_info& type) {
    return Demangle(type.name());
}

void ThrowEmpty(const char* access) {
    throw Error(std::string("followed an empty reference: ") + access);
}

}  // namespace Platform
