// From start to the first complete paint of the example statement: the main program started
// on the example business and ended once its view has painted, against a bare Qt program that
// opens an empty main window of the same size and ends after its first paint. Both run as
// processes of their own on the offscreen platform; each figure is the processor time the
// process used (user and system), the fastest of five starts.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path g_home;

struct Usage {
    double cpu = 0;
    double wall = 0;
};

// Runs the program to its end; false when it could not be started or failed.
bool Run(const std::vector<std::string>& command, Usage& usage) {
    std::vector<char*> argv;
    for (const auto& part : command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    rusage used{};
    if (wait4(child, &status, 0, &used) != child) return false;
    usage.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    usage.cpu = used.ru_utime.tv_sec + used.ru_utime.tv_usec / 1e6 + used.ru_stime.tv_sec +
                used.ru_stime.tv_usec / 1e6;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Measure(benchmark::State& state, const std::vector<std::string>& command) {
    Usage usage;
    for (auto _ : state)
        if (!Run(command, usage)) state.SkipWithError("the program failed");
    state.counters["cpu"] = usage.cpu;
    state.counters["wall"] = usage.wall;
}

void ProgramStartBench(benchmark::State& state) {
    Measure(state, {QUORVAN_PROGRAM,
                    (fs::path(QUORVAN_EXAMPLES_DIR) / "wattlebrook-joinery.txt").string()});
}
void BareWindowBench(benchmark::State& state) { Measure(state, {BARE_WINDOW_PROGRAM}); }

// A returning user's settings, the start-up notices ticked off: a modal notice would hold the
// statement back, and the user's own settings must neither alter the figure nor be altered.
void WriteReturningUserSettings(const fs::path& configFolder) {
    fs::create_directories(configFolder / "Brenmoor");
    std::ofstream ini(configFolder / "Brenmoor" / "Brenmoor Quorvan.ini");
    for (const char* box : {"Welcome%20Window", "Startup%20Disclaimer%20Window"})
        ini << "[" << box << "]\nDo%20not%20show%20again=1\n";
}

BENCHMARK(ProgramStartBench)->Apply(bench::RepeatedSingleRuns);
BENCHMARK(BareWindowBench)->Apply(bench::RepeatedSingleRuns);

}  // namespace

int main(int argc, char** argv) {
    if (!bench::InitializeInterleaved(argc, argv)) return 1;
    g_home = fs::temp_directory_path() / ("quorvan-startup-bench-" + std::to_string(getpid()));
    fs::create_directories(g_home);
    fs::permissions(g_home, fs::perms::owner_all);  // a runtime folder is the user's alone
    fs::copy(fs::path(QUORVAN_EXAMPLES_DIR) / "Setup", g_home / "Setup");
    setenv("QUORVAN_HOME", g_home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", g_home.c_str(), 1);  // a lock of its own, beside any running copy
    WriteReturningUserSettings(g_home / "config");
    setenv("XDG_CONFIG_HOME", (g_home / "config").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QUORVAN_QUIT_AFTER_FIRST_PAINT", "1", 1);

    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    fs::remove_all(g_home);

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
