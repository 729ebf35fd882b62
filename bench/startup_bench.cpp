// From start to the first complete paint of the example statement: the main program started
// on the example business and ended once its view has painted, against a bare Qt program that
// opens an empty main window of the same size and ends after its first paint. Both run as
// processes of their own on the offscreen platform; each figure is the processor time the
// process used (user and system), the fastest of five starts.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/ProgramRun.h"
#include "bench/RatioReporter.h"
#include "bench/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

fs::path g_home;

void ProgramStartBench(benchmark::State& state) {
    bench::MeasureRuns(
        state,
        {QUORVAN_PROGRAM, (fs::path(QUORVAN_EXAMPLES_DIR) / "wattlebrook-joinery.txt").string()});
}
void BareWindowBench(benchmark::State& state) { bench::MeasureRuns(state, {BARE_WINDOW_PROGRAM}); }

BENCHMARK(ProgramStartBench)->Apply(bench::RepeatedSingleRuns);
BENCHMARK(BareWindowBench)->Apply(bench::RepeatedSingleRuns);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::InitializeInterleaved(argc, argv)) return 1;
    // Made the user's alone, as a runtime folder must be.
    const bench::ScratchFolder home;
    g_home = home.path();
    fs::copy(fs::path(QUORVAN_EXAMPLES_DIR) / "Setup", g_home / "Setup");
    setenv("QUORVAN_HOME", g_home.c_str(), 1);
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
    std::printf("\nStart-up to the first paint of the example statement (fastest of five):\n");
    std::printf(
        "  the program %.0f ms processor (%.0f ms elapsed), the bare window %.0f ms (%.0f "
        "ms)\n",
        c.at("ProgramStartBench.cpu") * 1e3, c.at("ProgramStartBench.wall") * 1e3,
        c.at("BareWindowBench.cpu") * 1e3, c.at("BareWindowBench.wall") * 1e3);
    std::printf("  %-58s %8.3g  (for information)\n", "elapsed time, the program / the bare window",
                c.at("ProgramStartBench.wall") / c.at("BareWindowBench.wall"));
    return bench::Report("processor time, the program / the bare window",
                         c.at("ProgramStartBench.cpu") / c.at("BareWindowBench.cpu"), 3)
               ? 0
               : 1;
}
