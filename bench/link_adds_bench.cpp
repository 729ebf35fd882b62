// How the time of adding links to one list grows with their number: N and 2N input-taxed GST
// codes linked one by one at G13 of the large statement (each Add running the rules, setting
// the cell's value and checking its finding, as a link ticked in the link window does), each
// run from the statement as read. Prints the ratio and whether it meets its target of at most
// 2.2.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/LargeStatement.h"
#include "bench/QuietUi.h"
#include "bench/RatioReporter.h"
#include "bench/ScratchFolder.h"
#include "data/model/CData.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Service.h"

namespace {

constexpr int kFewer = 1500;
constexpr int kMore = 2 * kFewer;

const bench::LargeStatementFiles* g_files = nullptr;

void Expect(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "link_adds_bench: %s\n", what);
    std::exit(1);
}

std::string AddsName(int count) { return "LinkAdds/G13/" + std::to_string(count); }

void LinkAddsBench(benchmark::State& state, int count) {
    const auto& codes = g_files->inputTaxedCodes;
    for (auto _ : state) {
        state.PauseTiming();
        auto data = std::make_shared<Quorvan93::CData>();
        Expect(data->ReadFile(g_files->linkedData.string()), "the statement was not read");
        const auto g13 = data->Links()->Item("G13");
        const int before = g13->Count();
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) g13->Add("G13", codes[static_cast<size_t>(i)], "D0");
        state.PauseTiming();
        Expect(g13->Count() == before + count, "G13 did not take every link");
        data.reset();
        state.ResumeTiming();
    }
}

bool ReportRatio(const bench::RatioReporter& runs) {
    const auto fewer = runs.seconds.find(AddsName(kFewer));
    const auto more = runs.seconds.find(AddsName(kMore));
    if (fewer == runs.seconds.end() || more == runs.seconds.end() || fewer->second <= 0)
        return false;
    std::printf("\nLinks added to G13, %d and %d of them:\n", kFewer, kMore);
    bench::PrintRatioHeading();
    return bench::Report((AddsName(kMore) + " / " + AddsName(kFewer)).c_str(), more->second * 1e3,
                         fewer->second * 1e3, 2.2);
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::InitializeInterleaved(argc, argv)) return 1;

    const bench::ScratchFolder folder;
    bench::LargeStatementSize size;
    size.inputTaxedCodes = kMore;
    const auto files = bench::WriteLargeStatement(folder.path(), size);
    g_files = &files;
    platform::ScopedService<platform::Ui> ui(std::make_unique<bench::QuietUi>());
    setenv("QUORVAN_HOME", files.home.c_str(), 1);

    for (int count : {kFewer, kMore})
        bench::RepeatedSingleRuns(
            benchmark::RegisterBenchmark(AddsName(count).c_str(), LinkAddsBench, count));

    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool met = ReportRatio(reporter);
    benchmark::Shutdown();
    return met && !reporter.failed ? 0 : 1;
}
