// What the canvas costs when the statement form is printed: the printed form of a three-page
// quarterly BAS drawn into a PDF file through RPrintout80 and its canvas, against replaying the
// same drawing calls (recorded once) straight onto a QPdfWriter's painter. The ratio is the
// canvas's own work: state, alignment and line splitting, coordinate mapping, black and white,
// the watermark's darkening.

#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/QuietUi.h"
#include "bench/RatioReporter.h"
#include "bench/ScratchFolder.h"
#include "data/model/CData.h"
#include "platform/Colour.h"
#include "platform/FontFace.h"
#include "platform/Service.h"
#include "tools/QtCanvasOutput.h"
#include "tools/RecordingCanvas.h"
#include "tools/clsCanvas.h"
#include "views/printout/RPrintout80.h"
#include "views/printout/Watermark.h"

namespace {

namespace fs = std::filesystem;
using namespace Canvora93;
using Pages = std::vector<std::vector<CanvasRecord>>;

constexpr double kDotsPerInch = 1200;  // the printer's high resolution, which QPdfWriter shares

// The three globals are set in main before any benchmark runs, because the benchmark functions
// take only a state. None owns what it points to: the statement and the recorded pages are locals
// of main and must outlive RunSpecifiedBenchmarks.
Quorvan93::CData* g_data = nullptr;
const Pages* g_recorded = nullptr;
fs::path g_folder;

void PrintFormBench(benchmark::State& state) {
    // Installed ahead of the loop, so making the factory is not timed; each iteration's printout,
    // with its construction and destruction, is.
    platform::ScopedService<CanvasOutputFactory> output(
        std::make_unique<PdfFileOutputFactory>(g_folder / "form.pdf"));
    for (auto _ : state) {
        Panora93::RPrintout80 printout;
        if (!printout.Printout(*g_data, g_data->Style(), false))
            state.SkipWithError("the form was not printed");
    }
}

// The calls as the canvas made them, recorded on a printer without margins (nothing mapped).
Pages RecordForm() {
    RecordedPrinter withoutPrinter;
    withoutPrinter.installed = false;
    platform::ScopedService<CanvasOutputFactory> output(
        std::make_unique<RecordingOutputFactory>(withoutPrinter));
    Panora93::RPrintout80 printout;
    // A failed printing answers no pages, which main catches with its page count.
    if (!printout.Printout(*g_data, g_data->Style(), false)) return {};
    // The cast holds because this function has just installed that very factory. The pages are
    // returned by value, so they outlive the factory and its outputs.
    return static_cast<RecordingOutputFactory&>(*output).outputs.back()->PrintedPages();
}

// From centimetres to device dots: 2.54 cm gives 1200, and the 21 cm width of an A4 page about
// 9921.
QPointF Device(float x, float y) { return {x / 2.54 * kDotsPerInch, y / 2.54 * kDotsPerInch}; }

QColor Colour(std::uint32_t colour) {
    const platform::Rgb rgb = platform::ColourToRgb(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void Replay(QPainter& painter, QPdfWriter& writer, const CanvasRecord& r) {
    const QPointF topLeft = Device(r.drawn.Left, r.drawn.Top);
    // For a line this is its other end, so width and height may be negative; the shapes that need
    // a proper rectangle normalize it.
    const QPointF bottomRight = Device(r.drawn.Left + r.drawn.Width, r.drawn.Top + r.drawn.Height);
    switch (r.kind) {
        case CanvasRecord::Text: {
            QFont font(QString::fromStdString(platform::InstalledFace(r.font.Name)));
            font.setPointSizeF(r.font.Size);
            font.setBold(r.font.Bold);
            painter.setFont(font);
            painter.setPen(Colour(r.colour));
            // Measured against the writer, so that the ascent comes out in the writer's dots
            // rather than the screen's.
            const QFontMetricsF metrics(font, &writer);
            // The record holds the top of the text, while drawText wants the baseline, hence the
            // ascent added to y.
            painter.drawText(topLeft + QPointF(0, metrics.ascent()),
                             QString::fromStdString(r.text));
            break;
        }
        case CanvasRecord::Box:
            // In Qt a pen of width 0 is cosmetic: one device pixel wide whatever the scale.
            painter.setPen(QPen(Colour(r.colour), 0));
            // An unfilled box must set NoBrush, or the painter would still hold the fill of an
            // earlier box.
            painter.setBrush(r.fill ? QBrush(Colour(*r.fill)) : QBrush(Qt::NoBrush));
            painter.drawRect(QRectF(topLeft, bottomRight).normalized());
            break;
        case CanvasRecord::Line:
            painter.setPen(QPen(Colour(r.colour), 0));
            painter.drawLine(topLeft, bottomRight);
            break;
        case CanvasRecord::Ellipse:
            painter.drawEllipse(QRectF(topLeft, bottomRight).normalized());
            break;
        case CanvasRecord::Picture:
            painter.drawImage(QRectF(topLeft, bottomRight).normalized(),
                              Panora93::ClientCopyWatermark());
            break;
    }
}

void ReplayBench(benchmark::State& state) {
    const QString file = QString::fromStdString((g_folder / "replay.pdf").string());
    for (auto _ : state) {
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // With no margins the painter's origin is the corner of the paper, so Device needs no
        // offset. Page size, margins and resolution are all set before the painter begins on the
        // writer.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        writer.setResolution(static_cast<int>(kDotsPerInch));
        QPainter painter(&writer);
        for (size_t page = 0; page < g_recorded->size(); ++page) {
            // The writer begins on its first page, so three recorded pages take two calls.
            if (page > 0) writer.newPage();
            for (const CanvasRecord& record : (*g_recorded)[page]) Replay(painter, writer, record);
        }
        // Ending the painter finishes the PDF, which keeps that cost inside the timed iteration.
        painter.end();
    }
}

bool ReportRatio(const bench::RatioReporter& runs) {
    const auto form = runs.seconds.find("PrintForm");
    const auto replay = runs.seconds.find("Replay");
    // When the command line filters out either benchmark there is no ratio to judge, and that does
    // not count as a miss.
    if (form == runs.seconds.end() || replay == runs.seconds.end()) return true;
    std::printf("\nRatios (this machine; processor time, fastest of the repetitions):\n");
    bench::PrintRatioHeading();
    // Seconds become milliseconds, and the ratio may be at most 2: 30 ms against 20 ms gives 1.5
    // and passes.
    return bench::Report("printed form to PDF / replaying its calls on a PDF painter",
                         form->second * 1e3, replay->second * 1e3, 2);
}

// Reads the fixture's statement in a program folder of its own, copied from the fixture's.
std::unique_ptr<Quorvan93::CData> ReadStatement(const fs::path& fixture) {
    std::error_code ec;
    fs::copy(fixture / "home", g_folder / "home", fs::copy_options::recursive, ec);
    // Set before the statement is constructed, so that the copy is already the program folder when
    // the reading starts.
    setenv("QUORVAN_HOME", (g_folder / "home").c_str(), 1);
    auto data = std::make_unique<Quorvan93::CData>();
    if (!data->ReadFile((fixture / "input.txt").string())) return nullptr;
    return data;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is constructed, so this must come
    // first; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!bench::InitializeInterleaved(argc, argv)) return 1;

    const bench::ScratchFolder folder;
    g_folder = folder.path();
    platform::ScopedService<platform::Ui> ui(std::make_unique<bench::QuietUi>());
    const auto data = ReadStatement(fs::path(QUORVAN_FIXTURES_DIR) / "e2e/bas-a-quarterly");
    if (!data) {
        std::fprintf(stderr, "printout_bench: the statement could not be read\n");
        return 1;
    }
    g_data = data.get();
    const Pages recorded = RecordForm();
    // Both benchmarks depend on this form, so a different page count, or the empty result of a
    // failed recording, stops the run before anything is timed.
    if (recorded.size() != 3) {
        std::fprintf(stderr, "printout_bench: the form has %zu pages, not 3\n", recorded.size());
        return 1;
    }
    g_recorded = &recorded;

    using Bench = void (*)(benchmark::State&);
    // ReportRatio looks the results up by these names, so a name changed here must change there
    // too, or the ratio is silently left out.
    const std::pair<const char*, Bench> benches[] = {{"PrintForm", PrintFormBench},
                                                     {"Replay", ReplayBench}};
    for (const auto& [name, function] : benches)
        bench::Repeated(benchmark::RegisterBenchmark(name, function), benchmark::kMillisecond);

    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool met = ReportRatio(reporter);
    benchmark::Shutdown();
    // A ratio within its limit is not enough: a failed run also gives exit code 1.
    return met && !reporter.failed ? 0 : 1;
}
