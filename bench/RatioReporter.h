#pragma once
// What the benchmarks share: the start of a run, repeated benchmarks, the processor time of a
// run, a reporter that keeps the fastest processor time of every run, and one line per ratio
// against its target.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/FreedMemory.h"

namespace bench {

// Sets the process up as the program's, and reads the command line. The repetitions of all
// benchmarks run in a shuffled order, so that a change in the load of a shared machine falls on
// every benchmark alike; the command line may say otherwise. False when the command line holds an
// unknown argument.
inline bool InitializeInterleaved(int argc, char** argv) {
    platform::KeepFreedMemory();
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    return !benchmark::ReportUnrecognizedArguments(count, args.data());
}

// Five repetitions (or as many as asked), reported by their statistics with the fastest ("min")
// among them.
inline void Repeated(benchmark::internal::Benchmark* b, benchmark::TimeUnit unit,
                     int repetitions = 5) {
    b->Unit(unit)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", [](const std::vector<double>& v) {
            return *std::min_element(v.begin(), v.end());
        });
}

// Five repetitions of a single run each, in milliseconds: for what takes long enough to time
// once.
inline void RepeatedSingleRuns(benchmark::internal::Benchmark* b) {
    Repeated(b, benchmark::kMillisecond);
    b->Iterations(1);
}

// The processor time of one run of `run`, in milliseconds.
inline double ProcessorMs(const std::function<void()>& run) {
    timespec start{}, end{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    run();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
    return (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
}

// Keeps the processor time of every run (the fastest of its repetitions) in seconds, and its
// counters, by the benchmark's name, and prints as usual. Processor time and the fastest run,
// because other work on a shared machine stretches some runs, never shortens one.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.error_occurred) {
                failed = true;
                continue;
            }
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "min") continue;
            const std::string name = run.run_name.function_name;
            seconds[name] =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [counter, value] : run.counters)
                counters[name + "." + counter] = value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> seconds;
    std::map<std::string, double> counters;
    // A run stopped by an error: its figures are missing from the ratios, so the program fails.
    bool failed = false;
};

// The ratios print one to a line: what is measured, its figure, the floor it is divided by,
// the ratio and its target. The figures and floors are given in `unit`.
inline void PrintRatioHeading() {
    std::printf("  %-56s %12s %12s %7s  %s\n", "measure", "figure", "floor", "ratio", "target");
}

// Prints one ratio against its target; answers whether it meets it.
inline bool Report(const char* what, double figure, double floor, double target,
                   const char* unit = "ms") {
    const double ratio = floor > 0 ? figure / floor : 0;
    const bool met = floor > 0 && ratio <= target;
    std::printf("  %-56s %9.3f %-2s %9.3f %-2s %7.3g  at most %g  %s\n", what, figure, unit, floor,
                unit, ratio, target, met ? "met" : "MISSED");
    return met;
}

// Prints one ratio for information, with no target.
inline void Inform(const char* what, double figure, double floor, const char* unit = "ms") {
    std::printf("  %-56s %9.3f %-2s %9.3f %-2s %7.3g  (for information)\n", what, figure, unit,
                floor, unit, floor > 0 ? figure / floor : 0);
}

// Prints a figure held to a limit of its own, with no floor; answers whether it meets it.
inline bool ReportLimit(const char* what, double figure, double limit, const char* unit) {
    const bool met = figure <= limit;
    std::printf("  %-56s %9.3f %-2s %12s %7s  at most %g %s  %s\n", what, figure, unit, "-", "-",
                limit, unit, met ? "met" : "MISSED");
    return met;
}

}  // namespace bench
