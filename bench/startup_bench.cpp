// From start to the first complete paint of the example statement: the main program started
// on the example business and ended once its view has painted, against a bare Qt program that
// opens an empty main window of the same size and ends after its first paint. Both run as
// processes of their own on the offscreen platform; each figure is the processor time the
// process used (user and system), the fastest of five starts. For information, the same start on
// a large statement (20,000 accounts, its business's setup merged), the hourglass showing from
// the start to the first paint.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/LargeStatement.h"
#include "bench/ProgramRun.h"
#include "bench/RatioReporter.h"
#include "bench/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

fs::path g_home;
bench::LargeStatementFiles g_large;

void ProgramStartBench(benchmark::State& state) {
    setenv("QUORVAN_HOME", g_home.c_str(), 1);
    bench::MeasureRuns(
        state,
        {QUORVAN_PROGRAM, (fs::path(QUORVAN_EXAMPLES_DIR) / "wattlebrook-joinery.txt").string()});
}
void BareWindowBench(benchmark::State& state) { bench::MeasureRuns(state, {BARE_WINDOW_PROGRAM}); }
void LargeStatementStartBench(benchmark::State& state) {
    setenv("QUORVAN_HOME", g_large.home.c_str(), 1);
    bench::MeasureRuns(state, {QUORVAN_PROGRAM, g_large.data.string()});
}

BENCHMARK(ProgramStartBench)->Apply(bench::RepeatedSingleRuns);
BENCHMARK(BareWindowBench)->Apply(bench::RepeatedSingleRuns);
BENCHMARK(LargeStatementStartBench)->Apply(bench::RepeatedSingleRuns);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::InitializeInterleaved(argc, argv)) return 1;
    // Made the user's alone, as a runtime folder must be.
    const bench::ScratchFolder home;
    g_home = home.path();
    fs::copy(fs::path(QUORVAN_EXAMPLES_DIR) / "Setup", g_home / "Setup");
    g_large = bench::WriteLargeStatement(g_home / "large", bench::LargeStatementSize{});
    setenv("XDG_RUNTIME_DIR", g_home.c_str(), 1);  // a lock of its own, beside any running copy
    bench::WriteReturningUserSettings(g_home / "config");
    setenv("XDG_CONFIG_HOME", (g_home / "config").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QUORVAN_QUIT_AFTER_FIRST_PAINT", "1", 1);

    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& c = reporter.counters;
    if (reporter.failed || !c.count("ProgramStartBench.cpu") || !c.count("BareWindowBench.cpu"))
        return 1;
    const auto ms = [&c](const std::string& name) { return c.at(name) * 1e3; };
    std::printf("\nStart-up to the first paint (fastest of five):\n");
    std::printf(
        "  the example statement %.0f ms processor (%.0f ms elapsed), the bare window %.0f ms "
        "(%.0f ms)\n",
        ms("ProgramStartBench.cpu"), ms("ProgramStartBench.wall"), ms("BareWindowBench.cpu"),
        ms("BareWindowBench.wall"));
    if (c.count("LargeStatementStartBench.cpu"))
        std::printf(
            "  the large statement (%d records, setup merged), for information: %.0f ms processor "
            "(%.0f ms elapsed)\n",
            g_large.records, ms("LargeStatementStartBench.cpu"),
            ms("LargeStatementStartBench.wall"));
    bench::PrintRatioHeading();
    bench::Inform("elapsed time, the program / the bare window", ms("ProgramStartBench.wall"),
                  ms("BareWindowBench.wall"));
    return bench::Report("processor time, the program / the bare window",
                         ms("ProgramStartBench.cpu"), ms("BareWindowBench.cpu"), 3)
               ? 0
               : 1;
}
