// The threads on which web exchanges run. They are the only threads of the game besides the main one.
#pragma once

#include <chrono>
#include <functional>
#include <stop_token>

namespace Platform::WebWorkers {

// Runs the work on a thread of its own. The work owns whatever it touches, throws nothing, and returns soon after
// its token asks it to stop; the result lets the caller ask for that.
std::stop_source Run(std::function<void(std::stop_token)> work);

// A pause for work that ends early when it is asked to stop.
void Sleep(std::chrono::milliseconds duration, const std::stop_token& stop);

// Blocks until no work is left. A test calls this before each frame, so that no virtual time passes during an
// exchange and every run sees its replies on the same frames.
void WaitForAll();

// Asks all work to stop and waits for it. It runs by itself when the process ends.
void StopAll();

}  // namespace Platform::WebWorkers
