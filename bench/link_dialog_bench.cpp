// How long the link dialog takes at T1 of the large statement (20,000 accounts, every one
// linked at T1): opening it (listing, marking, showing and painting the grid) against listing
// the cell's records alone (`GenerateList` with nobody listening) plus listing anew, showing and
// painting a bare dialog of the same widgets and rows once; All and None (each from a fresh
// opening, so each pays for keeping what Cancel puts back) against the listing alone. The
// opening's floor is measured as the opening is: the listing and the bare dialog one after the
// other in each of as many runs, hidden between them (the two alone are printed for
// information). Prints the ratios and whether each meets its target of at most 3, and how long
// Cancel after None takes. Every run has a second thread, as the program always has.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "bench/BareLinkDialog.h"
#include "bench/LargeStatement.h"
#include "bench/QuietUi.h"
#include "bench/RatioReporter.h"
#include "bench/ScratchFolder.h"
#include "data/model/CData.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Service.h"
#include "tests/app/RecordingChildHost.h"

#include "app/links/frmCode.h"

namespace {

struct Setting {
    // The statement as read, that the opening is measured on: All and None, which change the
    // order of its links, run on `edited`.
    std::shared_ptr<Quorvan93::CData> data;
    std::shared_ptr<Quorvan93::CData> edited;
    // The same statement read again, that no dialog listens to.
    std::shared_ptr<Quorvan93::CData> alone;
    // Accounts linked at T1 as read, and listed there (one more: the spare account).
    int accountsAtT1 = 0;
    int listedAtT1 = 0;
    // The statement's file, for a statement read anew.
    std::string file;
    Quorvan::frmCode* dialog = nullptr;
    // The dialog's buttons, as the user presses them.
    QAbstractButton* all = nullptr;
    QAbstractButton* none = nullptr;
    QAbstractButton* cancel = nullptr;
    bench::BareLinkDialog* bare = nullptr;
    apptest::RecordingChildHost host;
};

Setting* g_setting = nullptr;

void Expect(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "link_dialog_bench: %s\n", what);
    std::exit(1);
}

int LinksAtT1() { return g_setting->edited->Links()->Item("T1")->Count(); }

void Open(const std::shared_ptr<Quorvan93::CData>& data) {
    g_setting->dialog->Initialize("T1", {}, data, g_setting->host);
    bench::ShowAndPaint(*g_setting->dialog);
}

void GenerateListBench(benchmark::State& state) {
    for (auto _ : state) g_setting->alone->GenerateList("T1");
}

// The bare dialog listed anew, shown and painted, after the listing alone where asked.
template <bool kListed>
void BareDialogBench(benchmark::State& state) {
    for (auto _ : state) {
        if (kListed) g_setting->alone->GenerateList("T1");
        g_setting->bare->Refill();
        bench::ShowAndPaint(*g_setting->bare);
        state.PauseTiming();
        g_setting->bare->hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// Each opening is closed untimed with Cancel, as the user closes the dialog: the rows it listed
// are let go then, as in the program, not by the next opening.
void OpenBench(benchmark::State& state) {
    int rows = 0;
    for (auto _ : state) {
        Open(g_setting->data);
        state.PauseTiming();
        rows = g_setting->dialog->Grid().Rows() - 1;
        g_setting->cancel->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

// None from a fresh opening, then the links put back untimed by All: None takes its figure
// from the state All leaves, and what All makes does not pile up from run to run (the
// repetitions show no rise). SelectNoneAsRead prints None on a statement as read, for
// information.
void SelectNoneBench(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Open(g_setting->edited);
        state.ResumeTiming();
        g_setting->none->click();
        state.PauseTiming();
        Expect(LinksAtT1() == 0, "None left links at T1");
        g_setting->all->click();
        state.ResumeTiming();
    }
}

// For information: None from an opening on the statement as read, each run on one read anew
// (untimed), the dialog's own statement left as it was.
void SelectNoneAsReadBench(benchmark::State& state) {
    const auto held = g_setting->edited;
    for (auto _ : state) {
        state.PauseTiming();
        g_setting->edited = std::make_shared<Quorvan93::CData>();
        Expect(g_setting->edited->ReadFile(g_setting->file), "the statement was not read");
        Open(g_setting->edited);
        state.ResumeTiming();
        g_setting->none->click();
        state.PauseTiming();
        Expect(LinksAtT1() == 0, "None left links at T1");
        g_setting->cancel->click();
        state.ResumeTiming();
    }
    g_setting->edited = held;
}

// All from a fresh opening on the cell without links.
void SelectAllBench(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Open(g_setting->edited);
        g_setting->none->click();
        Open(g_setting->edited);
        state.ResumeTiming();
        g_setting->all->click();
        state.PauseTiming();
        Expect(LinksAtT1() == g_setting->listedAtT1, "All did not link every account");
        state.ResumeTiming();
    }
}

// Cancel after None: the links put back, the findings checked once and the views told.
void CancelAfterNoneBench(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Open(g_setting->edited);
        const int opening = LinksAtT1();
        g_setting->none->click();
        state.ResumeTiming();
        g_setting->cancel->click();
        state.PauseTiming();
        Expect(LinksAtT1() == opening, "Cancel did not put the links back");
        state.ResumeTiming();
    }
}

bool ReportRatios(const bench::RatioReporter& runs) {
    const auto seconds = [&runs](const char* name) {
        const auto run = runs.seconds.find(name);
        return run == runs.seconds.end() ? -1.0 : run->second;
    };
    const double list = seconds("GenerateList/T1");
    const double bare = seconds("BareDialog");
    const double floor = seconds("ListedBareDialog/T1");
    if (list <= 0 || bare <= 0 || floor <= 0) return false;
    bool met = true;
    // The opening's floor is the two measured as the opening is; each alone, run back to back,
    // keeps more of its memory in the cache.
    std::printf("\nLink dialog at T1 (GenerateList %.2f ms, bare dialog shown %.2f ms):\n",
                list * 1e3, bare * 1e3);
    bench::PrintRatioHeading();
    const double open = seconds("OpenDialog/T1");
    if (open < 0) return false;
    met &=
        bench::Report("OpenDialog/T1 / (GenerateList + bare dialog)", open * 1e3, floor * 1e3, 3);
    for (const char* name : {"SelectAll/T1", "SelectNone/T1"}) {
        const double run = seconds(name);
        if (run < 0) return false;
        met &= bench::Report((std::string(name) + " / GenerateList").c_str(), run * 1e3, list * 1e3,
                             3);
    }
    std::printf("  Cancel after None (for information): %.2f ms\n",
                seconds("CancelAfterNone/T1") * 1e3);
    bench::Inform("SelectNone/T1 on the statement as read / GenerateList",
                  seconds("SelectNoneAsRead/T1") * 1e3, list * 1e3);
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // Qt's raster engine shares larger fills out to its global thread pool; the program keeps
    // that pool to one thread (app/program/main.cpp), and so do the dialogs here. With a
    // thread per core, each fill woke or started a thread of a pool whose state the runs
    // before had left, and a dialog's showing cost its thread more or less from run to run.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    if (!bench::InitializeInterleaved(argc, argv)) return 1;

    const bench::ScratchFolder folder;
    const auto files = bench::WriteLargeStatement(folder.path(), bench::LargeStatementSize{});
    platform::ScopedService<platform::Ui> ui(std::make_unique<bench::QuietUi>());
    setenv("QUORVAN_HOME", files.home.c_str(), 1);

    Setting setting;
    g_setting = &setting;
    setting.data = std::make_shared<Quorvan93::CData>();
    Expect(setting.data->ReadFile(files.linkedData.string()), "the statement was not read");
    setting.edited = std::make_shared<Quorvan93::CData>();
    Expect(setting.edited->ReadFile(files.linkedData.string()), "the statement was not read");
    setting.accountsAtT1 = files.linkedAtT1;
    setting.file = files.linkedData.string();
    setting.alone = std::make_shared<Quorvan93::CData>();
    Expect(setting.alone->ReadFile(files.linkedData.string()), "the statement was not read");
    Expect(LinksAtT1() == setting.accountsAtT1, "T1 lacks links");
    {
        const auto counting = setting.edited->events.ListAccount.Connect(
            [&setting](auto&, std::int16_t&) { ++setting.listedAtT1; });
        setting.edited->GenerateList("T1");
    }
    Quorvan::frmCode dialog;
    setting.dialog = &dialog;
    setting.all = dialog.findChild<QAbstractButton*>("cmdSelectAll");
    setting.none = dialog.findChild<QAbstractButton*>("cmdSelectNone");
    setting.cancel = dialog.findChild<QAbstractButton*>("cmdCancel");
    Expect(setting.all && setting.none && setting.cancel, "the dialog lacks a button");
    bench::BareLinkDialog bare(setting.listedAtT1);
    setting.bare = &bare;

    // The dialog's own runs each pay for openings that are not timed, many times their timed
    // part: a fixed number of runs keeps the whole benchmark short, which the time each
    // repetition would otherwise aim for (half a second of timed work) does not; the opening's
    // floor runs as many times as the opening. The ratios' figures and floors take the fastest
    // of fifteen repetitions: the fastest of five let one slow series decide a ratio.
    const auto repeated = [](benchmark::internal::Benchmark* b, int iterations = 0,
                             int repetitions = 5) {
        bench::Repeated(b, benchmark::kMillisecond, repetitions);
        if (iterations > 0) b->Iterations(iterations);
    };
    constexpr int kDialogRuns = 30;
    constexpr int kRatioRepetitions = 15;
    repeated(benchmark::RegisterBenchmark("GenerateList/T1", GenerateListBench), 0,
             kRatioRepetitions);
    repeated(benchmark::RegisterBenchmark("BareDialog", BareDialogBench<false>), 100);
    repeated(benchmark::RegisterBenchmark("ListedBareDialog/T1", BareDialogBench<true>),
             kDialogRuns, kRatioRepetitions);
    repeated(benchmark::RegisterBenchmark("OpenDialog/T1", OpenBench), kDialogRuns,
             kRatioRepetitions);
    repeated(benchmark::RegisterBenchmark("SelectAll/T1", SelectAllBench), kDialogRuns,
             kRatioRepetitions);
    repeated(benchmark::RegisterBenchmark("SelectNone/T1", SelectNoneBench), kDialogRuns,
             kRatioRepetitions);
    repeated(benchmark::RegisterBenchmark("CancelAfterNone/T1", CancelAfterNoneBench), kDialogRuns);
    repeated(benchmark::RegisterBenchmark("SelectNoneAsRead/T1", SelectNoneAsReadBench), 10);

    // The program always runs with more threads than its own (Qt starts them, here at the first
    // dialog shown). A second thread makes every copy of a shared pointer an atomic operation,
    // which doubles the time of the listing alone: without one from the start, the listing's
    // repetitions that happened to run before the first dialog was shown took half the time of
    // the others, and the ratios against it swung from run to run.
    std::promise<void> finished;
    std::thread second([done = finished.get_future()] { done.wait(); });
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    finished.set_value();
    second.join();
    const bool met = ReportRatios(reporter);
    benchmark::Shutdown();
    dialog.hide();
    return met && !reporter.failed ? 0 : 1;
}
