// How long a setup's stored 1H amounts take to read: a small statement read with its setup
// holding 32,767 P0 lines of one date, each with an amount of its own, against the same
// statement with as many lines of distinct dates. Every line of one date counts, so the one
// date must read as fast as the distinct dates: prints the ratio and whether it meets its
// target of at most 2.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/LargeStatement.h"
#include "bench/QuietUi.h"
#include "bench/RatioReporter.h"
#include "bench/ScratchFolder.h"
#include "data/model/CData.h"
#include "data/model/CPersists.h"
#include "platform/Date.h"
#include "platform/Service.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLines = 32767;

enum class Dates { One, Distinct };

const char* NameOf(Dates dates) {
    return dates == Dates::One ? "StoredAmounts/one date" : "StoredAmounts/distinct dates";
}

void Expect(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "stored_amounts_bench: %s\n", what);
    std::exit(1);
}

// The statement's setup with the stored amounts added.
void AddStoredAmounts(const fs::path& setup, Dates dates) {
    std::ofstream file(setup, std::ios::binary | std::ios::app);
    const platform::Date first{1950, 1, 1};
    const platform::Date oneDate{2026, 6, 30};
    for (int i = 0; i < kLines; ++i) {
        const platform::Date date =
            dates == Dates::One ? oneDate : platform::Date::FromSerial(first.Serial() + i);
        file << "P0\t" << platform::FormatShortDate(date) << '\t' << (i + 1) << "\t\r\n";
    }
}

void ReadBench(benchmark::State& state, const bench::LargeStatementFiles* files) {
    for (auto _ : state) {
        state.PauseTiming();
        setenv("QUORVAN_HOME", files->home.c_str(), 1);
        auto data = std::make_shared<Quorvan93::CData>();
        state.ResumeTiming();
        const bool read = data->ReadFile(files->data.string());
        state.PauseTiming();
        Expect(read, "the statement was not read");
        Expect(data->Persists()->Count1H() == kLines, "the statement lacks stored amounts");
        data.reset();
        state.ResumeTiming();
    }
}

bool ReportRatio(const bench::RatioReporter& runs) {
    const auto one = runs.seconds.find(NameOf(Dates::One));
    const auto distinct = runs.seconds.find(NameOf(Dates::Distinct));
    if (one == runs.seconds.end() || distinct == runs.seconds.end() || distinct->second <= 0)
        return false;
    std::printf("\nA statement read with %d stored amounts of one date and of distinct dates:\n",
                kLines);
    bench::PrintRatioHeading();
    return bench::Report("one date / distinct dates", one->second * 1e3, distinct->second * 1e3, 2);
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::InitializeInterleaved(argc, argv)) return 1;

    const bench::ScratchFolder folder;
    const auto size = bench::LargeStatementSize().Scaled(0.01);
    const auto one = bench::WriteLargeStatement(folder.path() / "one", size);
    const auto distinct = bench::WriteLargeStatement(folder.path() / "distinct", size);
    AddStoredAmounts(one.setup, Dates::One);
    AddStoredAmounts(distinct.setup, Dates::Distinct);
    platform::ScopedService<platform::Ui> ui(std::make_unique<bench::QuietUi>());

    for (const auto& [dates, files] : {std::pair{Dates::One, &one}, {Dates::Distinct, &distinct}})
        bench::RepeatedSingleRuns(benchmark::RegisterBenchmark(NameOf(dates), ReadBench, files));

    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool met = ReportRatio(reporter);
    benchmark::Shutdown();
    return met && !reporter.failed ? 0 : 1;
}
