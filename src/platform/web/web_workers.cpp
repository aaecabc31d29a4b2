#include "platform/web/web_workers.h"

#include <SDL_thread.h>

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "platform/web/http.h"

namespace Platform::WebWorkers {
namespace {

struct Worker {
    std::atomic<bool> finished = false;
    std::jthread thread;  // Destroying it asks it to stop, and joins.
};

// Only the main thread touches the list.
std::list<Worker>& Workers() {
    // Started first, so that the HTTP library is still there while the last workers are joined at exit.
    StartHttp();
    static std::list<Worker> workers;
    return workers;
}

}  // namespace

std::stop_source Run(std::function<void(std::stop_token)> work) {
    Workers().remove_if([](const Worker& worker) { return worker.finished.load(); });
    Worker& worker = Workers().emplace_back();
    worker.thread = std::jthread([&worker, work = std::move(work)](std::stop_token stop) {
        work(std::move(stop));
        // Decoding a picture leaves the media library's data for this thread, such as its last error, which only
        // the thread itself can free.
        SDL_TLSCleanup();
        worker.finished = true;
    });
    return worker.thread.get_stop_source();
}

void Sleep(std::chrono::milliseconds duration, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
}

void WaitForAll() {
    for (Worker& worker : Workers()) worker.thread.join();
    Workers().clear();
}

void StopAll() {
    for (Worker& worker : Workers()) worker.thread.request_stop();
    WaitForAll();
}

}  // namespace Platform::WebWorkers
