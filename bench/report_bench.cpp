// How long the audit report and the voucher take per page on the large statement, drawn as a
// preview on the Qt canvas, whether the audit report's time per page holds when the statement
// doubles (no page-count or speed cliff), and how it compares with the printed form's time per
// page on the same statement (at most 3 times); whether the voucher's time at most doubles with
// the statement (it is one page whatever the size, so its time is the whole voucher); and how
// long the print preview window takes to show the audit summary against drawing it alone (at
// most 1.2 times). Prints the figures and whether each meets its target.

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "bench/LargeStatement.h"
#include "bench/QuietUi.h"
#include "bench/RatioReporter.h"
#include "bench/ScratchFolder.h"
#include "data/model/CData.h"
#include "platform/FreedMemory.h"
#include "platform/Service.h"
#include "tests/app/RecordingChildHost.h"
#include "tools/QtCanvasOutput.h"
#include "tools/clsCanvas.h"
#include "views/printout/RPrintout80.h"
#include "views/reports/RAuditReport93.h"
#include "views/reports/RRecordTransation80.h"

#include "app/preview/frmPreview.h"

namespace {

namespace fs = std::filesystem;

using Draw = std::function<std::shared_ptr<Canvora93::clsCanvas>(Quorvan93::CData&)>;

struct Timing {
    double msPerPage = 0;
    int pages = 0;
};

std::shared_ptr<Canvora93::clsCanvas> Drawn(Quorvan93::CData& data, const Draw& draw) {
    auto canvas = draw(data);
    if (!canvas) {
        std::fprintf(stderr, "report_bench: nothing drawn\n");
        std::exit(1);
    }
    return canvas;
}

// The fastest of five runs of `run`, in milliseconds of processor time.
double FastestMs(const std::function<void()>& run) {
    double best = 1e300;
    for (int again = 0; again < 5; ++again) best = std::min(best, bench::ProcessorMs(run));
    return best;
}

// The fastest of at least three previews, per page; a quick report (the voucher) is drawn again
// until 200 ms have passed, so that a slow run on a shared machine does not decide its figure.
Timing TimePreview(Quorvan93::CData& data, const Draw& draw) {
    Timing timing;
    double best = 1e300;
    double spent = 0;
    for (int run = 0; run < 3 || (spent < 200 && run < 200); ++run) {
        const double ms =
            bench::ProcessorMs([&] { timing.pages = Drawn(data, draw)->PageCount(); });
        best = std::min(best, ms);
        spent += ms;
    }
    timing.msPerPage = best / timing.pages;
    return timing;
}

// The report drawn and shown in the print preview (its pages copied into the window's, the
// canvas let go, the window shown and painted once), and the report drawn alone: the fastest of
// five each, in milliseconds.
struct PreviewTiming {
    double drawn = 0;
    double shown = 0;
};

PreviewTiming TimeInPreview(Quorvan93::CData& data, const Draw& draw) {
    // The preview asks no view here: the bench hands it the pages itself.
    apptest::RecordingChildHost host;
    Quorvan::frmPreview preview(nullptr, host);
    PreviewTiming timing;
    timing.drawn = FastestMs([&] { Drawn(data, draw); });
    timing.shown = FastestMs([&] {
        auto canvas = Drawn(data, draw);
        preview.LoadPages(canvas);
        canvas.reset();
        preview.show();
        QApplication::processEvents();
    });
    preview.Close();
    return timing;
}

std::shared_ptr<Quorvan93::CData> Load(const bench::LargeStatementFiles& files) {
    setenv("QUORVAN_HOME", files.home.c_str(), 1);
    auto data = std::make_shared<Quorvan93::CData>();
    if (!data->ReadFile(files.linkedData.string())) {
        std::fprintf(stderr, "report_bench: the large statement was not read\n");
        std::exit(1);
    }
    return data;
}

}  // namespace

int main(int argc, char** argv) {
    platform::KeepFreedMemory();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench::ScratchFolder scratch;
    const fs::path& folder = scratch.path();
    platform::ScopedService<platform::Ui> ui(std::make_unique<bench::QuietUi>());
    platform::ScopedService<Canvora93::CanvasOutputFactory> output(
        std::make_unique<Canvora93::PdfFileOutputFactory>(folder / "out.pdf"));

    // growthTarget: the most the time per page may grow when the statement doubles (the
    // voucher's pages do not grow with it: its time may double, as the read's);
    // againstForm: whether the time per page is held to 3 times the printed form's.
    const struct {
        const char* name;
        double growthTarget;
        bool againstForm;
        Draw draw;
    } reports[] = {
        {"audit summary", 1.5, true,
         [](Quorvan93::CData& data) {
             Panora93::RAuditReport93 report;
             return report.Printout(data, data.Style(), false, true) ? report.Canvas() : nullptr;
         }},
        {"audit detail", 1.5, true,
         [](Quorvan93::CData& data) {
             Panora93::RAuditReport93 report;
             return report.Printout(data, data.Style(), true, true) ? report.Canvas() : nullptr;
         }},
        {"voucher (contra account)", 2.2, false,
         [](Quorvan93::CData& data) {
             Panora93::RRecordTransation80 voucher;
             return voucher.Printout(data, data.Style(), true, true) ? voucher.Canvas() : nullptr;
         }},
    };

    const bench::LargeStatementSize size;
    const auto half = Load(bench::WriteLargeStatement(folder / "half", size.Scaled(0.5)));
    const auto single = Load(bench::WriteLargeStatement(folder / "single", size));
    const Timing form = TimePreview(*single, [](Quorvan93::CData& data) {
        Panora93::RPrintout80 printout;
        return printout.Printout(data, data.Style(), true) ? printout.Canvas() : nullptr;
    });
    std::printf("printed form: %d pages, %.2f ms/page\n\n", form.pages, form.msPerPage);

    std::printf("%-24s %8s %12s %8s %12s\n", "report", "pages", "ms/page", "pages", "ms/page");
    std::printf("%-24s %8s %12s %8s %12s\n", "", "half", "", "large", "");
    Timing halfTimings[std::size(reports)], largeTimings[std::size(reports)];
    for (std::size_t i = 0; i < std::size(reports); ++i) {
        halfTimings[i] = TimePreview(*half, reports[i].draw);
        largeTimings[i] = TimePreview(*single, reports[i].draw);
        std::printf("%-24s %8d %12.2f %8d %12.2f\n", reports[i].name, halfTimings[i].pages,
                    halfTimings[i].msPerPage, largeTimings[i].pages, largeTimings[i].msPerPage);
    }

    // The previews a user waits for on the large statement: drawn, taken into the print preview
    // window and shown, the hourglass showing throughout.
    std::printf(
        "\nThe audit report shown in the print preview, large statement (for information):\n");
    PreviewTiming previews[2];
    for (std::size_t i = 0; i < 2; ++i) {
        previews[i] = TimeInPreview(*single, reports[i].draw);
        std::printf("  %-22s %4d pages: %6.0f ms drawn, %6.0f ms drawn and shown in the preview\n",
                    reports[i].name, largeTimings[i].pages, previews[i].drawn, previews[i].shown);
    }

    std::printf("\nRatios (this machine; processor time, fastest of the runs):\n");
    bench::PrintRatioHeading();
    bool met = true;
    for (std::size_t i = 0; i < std::size(reports); ++i) {
        const auto& report = reports[i];
        met &=
            bench::Report((std::string(report.name) + ": ms a page, large / half").c_str(),
                          largeTimings[i].msPerPage, halfTimings[i].msPerPage, report.growthTarget);
        if (report.againstForm)
            met &= bench::Report(
                (std::string(report.name) + ": ms a page / the printed form's").c_str(),
                largeTimings[i].msPerPage, form.msPerPage, 3);
    }
    const bool previewMet = bench::Report("print preview of the audit summary / drawing it alone",
                                          previews[0].shown, previews[0].drawn, 1.2);
    return met && previewMet ? 0 : 1;
}
