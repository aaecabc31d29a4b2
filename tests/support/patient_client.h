// For as long as it lives, the client waits minutes for an exchange. Its own time limit is in real time, and a journey
// that keeps the server silent for a virtual half-minute of frames must not run into it.
#pragma once

#include <chrono>
#include <utility>

#include "net/gateway/request.h"

namespace Testing {

struct PatientClient {
    ~PatientClient() { NetworkLayer::Request::timing = before; }
    NetworkLayer::Request::Timing before =
        std::exchange(NetworkLayer::Request::timing, {std::chrono::minutes(5), std::chrono::seconds(2)});
};

}  // namespace Testing
