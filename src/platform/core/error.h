// The exception for a broken expectation in the code, such as following an empty handle.
#pragma once

#include <array>
#include <stdexcept>
#include <string>

namespace Platform {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    // The functions that led to the throw, innermost first, a line each.
    std::string Trace() const;

private:
    std::array<void*, 20> m_Frames{};
    int m_FrameCount;
};

// The readable name of a type, with its namespaces.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmpty(const char* access);

}  // namespace Platform
