// Runs the benchmarks, and fails when a figure was over its limit or a run broke, so that `./check --bench` does too.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/game_session.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // A filter that matches nothing has measured nothing, which is no pass.
    const size_t ran = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (ran == 0) return 1;
    const Bench::Failures failures = Bench::FailuresSoFar();
    if (failures.overTheirLimits == 0 && failures.brokenRuns == 0) return 0;
    // A run for another process is summed up by that one.
    if (!Bench::RunsAlone()) {
        fprintf(stderr, "Figures over their limits: %d; runs that broke: %d\n", failures.overTheirLimits,
                failures.brokenRuns);
    }
    return 1;
}
