/*
 * Keeps the delayed answers of the device services in one queue and writes their records to disk.
 * AnswerLater stamps an answer with the frame in which it falls due, and the input hook runs those
 * that are due. As the delay is the same for all, due frames never fall along the queue, so
 * looking at the front is enough.
 */
#include "platform/device/service_support.h"

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/per_run.h"
#include "platform/scene/engine.h"
#include "platform/text/date_time.h"

namespace Platform::ServiceSupport {
namespace {

constexpr int kFramesLate = 3;
constexpr uintmax_t kLargestRecord = 1 << 20;

struct Answer {
    int64_t frame;
    Action<> action;
};

PerRun<std::deque<Answer>> g_Answers;

void DeliverAnswers() {
    while (!g_Answers->empty() && g_Answers->front().frame <= Time::FrameCount()) {
        // The answer leaves the queue before it runs, so it may call AnswerLater itself; what it
        // adds is due three frames on and does not prolong this loop.
        const Action<> action = g_Answers->front().action;
        g_Answers->pop_front();
        Guarded("the answer of a device service", action);
    }
}

const Engine::Hook kDeliverAnswers(Engine::Phase::Input, DeliverAnswers);

}  // namespace

void AnswerLater(Action<> answer) {
    g_Answers->push_back({Time::FrameCount() + kFramesLate, std::move(answer)});
}

void Record(const std::string& fileName, const std::string& line) {
    const std::filesystem::path file = Paths::PersistentData() / fileName;
    std::error_code isMissing;
    // On failure file_size returns the largest uintmax_t, which would pass for a full file, so the
    // error has to be checked too.
    const bool isFull = file_size(file, isMissing) > kLargestRecord && !isMissing;
    std::ofstream(file, isFull ? std::ios::trunc : std::ios::app)
        << DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss") << ' ' << line << '\n';
}

}  // namespace Platform::ServiceSupport
