// A fuzz target takes any bytes at all and must come through them without a crash, a leak or a sanitizer's report.
// Each file in fuzz/ defines one, named like the file:
//
//     NEROVA_FUZZ_TARGET(string_table) {
//         Game::StringTable().Load(bytes);
//     }
//
// The fuzz preset makes it the libFuzzer program "fuzz-string_table"; the test suite runs every case of
// fuzz/corpus/string_table through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Fuzz {

using Target = void (*)(std::string_view bytes);

inline std::map<std::string, Target>& Targets() {
    static std::map<std::string, Target> targets;
    return targets;
}

struct Registration {
    Registration(const char* name, Target target) { Targets().emplace(name, target); }
};

}  // namespace Fuzz

#ifdef NEROVA_FUZZER
#define NEROVA_FUZZ_TARGET(name)                                                        \
    static void FuzzTarget_##name(std::string_view bytes);                             \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {           \
        FuzzTarget_##name(std::string_view(reinterpret_cast<const char*>(data), size)); \
        return 0;                                                                       \
    }                                                                                   \
    static void FuzzTarget_##name(std::string_view bytes)
#else
#define NEROVA_FUZZ_TARGET(name)                                                         \
    static void FuzzTarget_##name(std::string_view bytes);                              \
    static const Fuzz::Registration kFuzzRegistration_##name(#name, FuzzTarget_##name); \
    static void FuzzTarget_##name(std::string_view bytes)
#endif
