// What the game's benchmarks share: a sandbox like a test's, the reefs they play on, and how they report a figure
// against its limit.
#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "server/account.h"
#include "tests/support/temp_folder.h"

namespace Bench {

// An empty data folder, the virtual clock and a fixed seed for one benchmark. A fault that the game logs on the way,
// or a player's finding at the end that the client and the server disagree, marks the benchmark as failed, since a
// figure of a broken run means nothing.
class GameSession {
public:
    explicit GameSession(benchmark::State& state);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

private:
    benchmark::State& m_State;
    Testing::TempFolder m_Folder;
    // The test library's findings outside a test, such as those of a player's last comparison, made before this one.
    int m_EarlierFindings;
};

// A returning player's reef of the sample world, with every area open: `fish` fish of all kinds swimming, and
// `objects` decorations of all kinds placed on a grid across the areas.
Server::Account Reef(int fish, int objects);

// The process's resident memory, after giving freed memory back to the system.
double ResidentMegabytes();
// The processor time of the whole process, the embedded server's threads included.
double ProcessorSeconds();

// Whether this process runs one benchmark for another, which wants a figure untouched by what it ran before.
bool RunsAlone();
// Runs the benchmark in a process of its own, and gives the counter that it reports. When the run there broke, or
// gave no report, this run is marked broken with the reason and there is no figure.
std::optional<double> RunAlone(benchmark::State& state, const std::string& benchmark, const std::string& counter);

double Percentile(std::vector<double> samples, double fraction);

// Sets the counter and one for its limit, and labels the run when the figure is over it.
void Report(benchmark::State& state, const std::string& name, double measured, double limit);

// Ends the run as broken, and counts it once however many things break in it.
void MarkBroken(benchmark::State& state, const std::string& why);

// Registers one of the game's benchmarks under its function's name. An exception that ends the function, such as that
// of a wait in vain, marks the run as broken where it would end the process, so that the data folders on the way are
// removed and the benchmarks after it still run.
benchmark::internal::Benchmark* RegisterGameBenchmark(const char* name, void (*function)(benchmark::State&));
#define NEROVA_GAME_BENCHMARK(function)                                                 \
    [[maybe_unused]] const benchmark::internal::Benchmark* const registered##function = \
        ::Bench::RegisterGameBenchmark(#function, function)

// What has gone wrong in this process so far. Either makes the benchmarks end in failure once they have all run.
struct Failures {
    int overTheirLimits = 0;
    int brokenRuns = 0;
};
Failures FailuresSoFar();

}  // namespace Bench
