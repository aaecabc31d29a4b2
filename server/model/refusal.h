// How an operation says no. Throwing undoes everything that it has changed.
#pragma once

#include <stdexcept>

#include "protocol/network_result.h"

namespace Server {

// The server speaks the protocol throughout. The rows share some names with messages, so they keep a prefix.
using namespace CommonLib::Protocol;
using Result = eNetworkResult;

struct Refusal : std::runtime_error {
    explicit Refusal(Result code) : std::runtime_error(ResultName(code)), code(code) {}

    Result code;
};

inline void Require(bool condition, Result otherwise) {
    if (!condition) throw Refusal(otherwise);
}

// What a look-up found.
template <class T>
T& Found(T* found, Result otherwise) {
    Require(found != nullptr, otherwise);
    return *found;
}

}  // namespace Server
