// What the game's benchmarks share: a sandbox like a test's, the reefs they play on, and how they report a figure
// against its limit.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "server/account.h"
#include "tests/support/temp_folder.h"

namespace Bench {

// An empty data folder, the virtual clock and a fixed seed for one benchmark. A fault that the game logs on the way
// marks the benchmark as failed, since a figure of a broken run means nothing.
class GameSession {
public:
    explicit GameSession(benchmark::State& state);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

private:
    benchmark::State& m_State;
    Testing::TempFolder m_Folder;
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
// Runs the benchmark in a process of its own, and gives the counter that it reports.
double RunAlone(const std::string& benchmark, const std::string& counter);

double Percentile(std::vector<double> samples, double fraction);

// Sets the counter and one for its limit, and labels the run when the figure is over it.
void Report(benchmark::State& state, const std::string& name, double measured, double limit);

// What has gone wrong in this process so far. Either makes the benchmarks end in failure once they have all run.
struct Failures {
    int overTheirLimits = 0;
    int brokenRuns = 0;
};
Failures FailuresSoFar();

}  // namespace Bench
