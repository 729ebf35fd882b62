#pragma once
// Running a program of its own as a process and taking the processor time it used, for the
// benchmarks that time the main program from its start to its first paint.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

struct Usage {
    double cpu = 0;
    double wall = 0;
};

// Runs the program to its end in the current environment; false when it could not be started
// or failed.
inline bool Run(const std::vector<std::string>& command, Usage& usage) {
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
    usage.cpu = static_cast<double>(used.ru_utime.tv_sec) +
                static_cast<double>(used.ru_utime.tv_usec) / 1e6 +
                static_cast<double>(used.ru_stime.tv_sec) +
                static_cast<double>(used.ru_stime.tv_usec) / 1e6;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the program once an iteration, keeping the processor time and the elapsed time of the
// last run as the counters "cpu" and "wall" (in seconds); a failed run stops the benchmark.
inline void MeasureRuns(benchmark::State& state, const std::vector<std::string>& command) {
    Usage usage;
    for (auto _ : state)
        if (!Run(command, usage)) state.SkipWithError("the program failed");
    state.counters["cpu"] = usage.cpu;
    state.counters["wall"] = usage.wall;
}

// A returning user's settings, the start-up notices ticked off: a modal notice would hold the
// statement back, and the user's own settings must neither alter the figure nor be altered.
inline void WriteReturningUserSettings(const std::filesystem::path& configFolder) {
    std::filesystem::create_directories(configFolder / "Brenmoor");
    std::ofstream ini(configFolder / "Brenmoor" / "Brenmoor Quorvan.ini");
    for (const char* box : {"Welcome%20Window", "Startup%20Disclaimer%20Window"})
        ini << "[" << box << "]\nDo%20not%20show%20again=1\n";
}

}  // namespace bench
