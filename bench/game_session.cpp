/*
 * Sets up repeatable game runs for benchmarks, measures the process and gathers what goes wrong. A
 * session fixes the data folder, clock and seed before a player is made, and checks for faults
 * once that player is gone. Figures over their limits and broken runs end up in one tally for the
 * process, which the program reads after the last benchmark. A benchmark that needs a fresh
 * process starts this same program again through a shell and reads the counter back from a JSON
 * report.
 */
#include "bench/game_session.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/per_run.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Bench {
namespace {

// Noon UTC on Monday, 2 March 2026, as in the tests.
constexpr int64_t kStartTicks = Platform::kUnixEpochTicks + 1'772'452'800 * Platform::kTicksPerSecond;

constexpr int kFishKinds[] = {101, 102, 103, 104, 201, 202, 203, 204, 301, 302, 303, 304, 401, 402, 403, 404,
                              501, 502, 503, 504, 601, 602, 603, 604, 701, 702, 703, 704, 801, 802, 803, 804};
constexpr int kFirstDecoration = 5001;
constexpr int kDecorationKinds = 23;
constexpr int kAreas = 6;
// The middles of the six areas, and how far from them an object may stand.
constexpr float kAreaMiddles[kAreas][2] = {{0, 0}, {36, 0}, {-36, 0}, {0, 36}, {0, -36}, {36, 36}};
// Middles lie at least 36 apart and each square is 28 wide, so a gap of 8 or more stays between
// areas.
constexpr float kAreaReach = 14;

Failures failures;

// GoogleTest keeps assertions made outside a running test here, and they add up over the whole
// process.
const testing::TestResult& FindingsOutsideATest() {
    return testing::UnitTest::GetInstance()->ad_hoc_test_result();
}

}  // namespace

GameSession::GameSession(benchmark::State& state)
    : m_State(state), m_EarlierFindings(FindingsOutsideATest().total_part_count()) {
    Platform::Log::SetSink([](Platform::Log::Level level, std::string_view message) {
        if (level >= Platform::Log::Level::Error) fprintf(stderr, "%.*s\n", int(message.size()), message.data());
    });
    Platform::Paths::SetPersistentData(m_Folder.Path());
    Platform::Time::UseVirtualClock(kStartTicks);
    Platform::Random::Seed(1);
}

// Declare the session before the player, so that the player's last findings are in by now. The
// per-run state is reset before the faults are taken, so a fault logged by the reset counts too.
GameSession::~GameSession() {
    Platform::PerRunBase::ResetAll();
    const auto faults = Platform::Log::TakeFaults();
    if (!faults.empty()) MarkBroken(m_State, "the game logged a fault: " + faults.front());
    const testing::TestResult& findings = FindingsOutsideATest();
    for (int i = m_EarlierFindings; i < findings.total_part_count(); ++i) {
        if (findings.GetTestPartResult(i).failed()) {
            MarkBroken(m_State, std::string("the player found: ") + findings.GetTestPartResult(i).message());
            return;
        }
    }
}

Server::Account Reef(int fish, int objects) {
    Server::Account account = Server::Account().Level(10).Areas(kAreas).NoPollution();
    // The 32 kinds and the values 1 to 3 turn at different paces, so a pair comes back only after
    // 96 fish.
    for (int i = 0; i < fish; ++i) account.Fish(kFishKinds[i % std::size(kFishKinds)], 1 + i % 3);
    // Rounded up, so that each area has room: 300 objects give 50 an area, a side of 8 and a
    // spacing of 3.5. The minimum of 1 avoids a division by zero without objects.
    const int perArea = (objects + kAreas - 1) / kAreas;
    const int side = std::max(1, static_cast<int>(std::ceil(std::sqrt(perArea))));
    const float spacing = 2 * kAreaReach / side;
    for (int i = 0; i < objects; ++i) {
        // Neighbouring indices go to different areas. Of 300 objects, number 100 falls in area 4,
        // cell 16, which is column 0 and row 2, at x -12.25 and z -41.25.
        const auto& middle = kAreaMiddles[i % kAreas];
        const int cell = i / kAreas;
        const float x = middle[0] - kAreaReach + spacing * (0.5f + static_cast<float>(cell % side));
        const float z = middle[1] - kAreaReach + spacing * (0.5f + static_cast<float>(cell / side));
        account.Decoration(kFirstDecoration + i % kDecorationKinds, x, 0, z);
    }
    return account;
}

double ResidentMegabytes() {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The kernel gives kilobytes, so 122880 becomes 120; the number's parsing skips the blanks
        // before it and stops at the unit.
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// The clock runs from the start of the process, so a single reading is the total so far.
double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

constexpr const char* kAloneVariable = "NEROVA_BENCH_ALONE";

// The variable's presence decides, whatever its value.
bool RunsAlone() {
    return getenv(kAloneVariable) != nullptr;
}

namespace {

std::string HowItEnded(int status) {
    if (status == -1) return "could not be started";
    if (WIFSIGNALED(status)) return fmt::format("was killed by signal {}", WTERMSIG(status));
    return fmt::format("exited with {}", WEXITSTATUS(status));
}

}  // namespace

std::optional<double> RunAlone(benchmark::State& state, const std::string& benchmark, const std::string& counter) {
    // The report goes to a file, as the game and the test library print on standard output, which is dropped; what
    // goes wrong there shows on this process's standard error, and its reason comes in the report.
    const Testing::TempFolder folder;
    const std::filesystem::path reportFile = folder.Path() / "report.json";
    // The slash after the name keeps out benchmarks whose names merely begin alike. It matches
    // because a fixed iteration count adds "/iterations:1" to the name, so the benchmark must be
    // registered with such a suffix.
    const std::string command = std::string(kAloneVariable) + "=1 '" +
                                std::filesystem::read_symlink("/proc/self/exe").string() + "' --benchmark_filter='^" +
                                benchmark + "/' --benchmark_out='" + reportFile.string() +
                                "' --benchmark_out_format=json >/dev/null";
    const int status = std::system(command.c_str());
    std::ifstream file(reportFile);
    // With exceptions off, an absent or cut report parses to a discarded value, which is not an
    // object and so ends in the branch below.
    const auto report = nlohmann::json::parse(file, nullptr, false);
    const auto runs = report.is_object() ? report.find("benchmarks") : report.end();
    // The exit status does not decide: a figure over its limit also makes the other process exit
    // with 1, though its report is good.
    if (runs == report.end() || !runs->is_array() || runs->empty()) {
        MarkBroken(state,
                   fmt::format("{} in a process of its own gave no report and {}", benchmark, HowItEnded(status)));
        return std::nullopt;
    }
    const nlohmann::json& run = runs->front();
    if (run.value("error_occurred", false)) {
        MarkBroken(state, benchmark + " in a process of its own broke: " + run.value("error_message", std::string()));
        return std::nullopt;
    }
    if (!run.contains(counter) || !run[counter].is_number()) {
        MarkBroken(state, fmt::format("{} in a process of its own gave no {}", benchmark, counter));
        return std::nullopt;
    }
    return run[counter].get<double>();
}

// Takes the nearest rank without interpolating: the median of 20 samples is index 9.5, rounded to
// 10, the eleventh smallest.
double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    const auto index = static_cast<size_t>(std::lround(fraction * static_cast<double>(samples.size() - 1)));
    return samples.at(index);
}

void Report(benchmark::State& state, const std::string& name, double measured, double limit) {
    state.counters[name] = measured;
    state.counters[name + "_limit"] = limit;
    // A figure equal to its limit passes, while one that is not a number fails the comparison and
    // counts as over.
    if (measured <= limit) return;
    state.SetLabel(name + " over the limit");
    ++failures.overTheirLimits;
}

void MarkBroken(benchmark::State& state, const std::string& why) {
    // Checked before the call below, which sets the error. That call does not leave the caller's
    // function, so callers return by themselves.
    if (!state.error_occurred()) ++failures.brokenRuns;
    state.SkipWithError(why.c_str());
}

benchmark::internal::Benchmark* RegisterGameBenchmark(const char* name, void (*function)(benchmark::State&)) {
    return benchmark::RegisterBenchmark(name, [function](benchmark::State& state) {
        try {
            function(state);
        } catch (const std::exception& error) {
            MarkBroken(state, error.what());
        }
    });
}

Failures FailuresSoFar() {
    return failures;
}

}  // namespace Bench
