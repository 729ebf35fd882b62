/*
 * Wraps the drawing callback a report passes in: the canvas is configured, asked whether it can
 * take the job, drawn on and closed. SetUp has to come before TestPrint and draw, since both rely
 * on the settings it makes. The result is false only for a refused job; failures while drawing
 * leave as exceptions.
 */
#include "views/reports/ReportJob.h"

#include "platform/ErrorBox.h"
#include "platform/Ui.h"
#include "tools/clsCanvas.h"
#include "views/reports/ReportColours.h"

namespace Panora93 {

namespace {

constexpr std::int32_t kCentimetres = 7;
constexpr std::int32_t kCopyPen = 13;
constexpr std::int32_t kTransparentFill = 1;
constexpr std::int32_t kSolidLine = 0;

void SetUp(Canvora93::clsCanvas& canvas, const ReportCanvasSetup& setup) {
    // The target first: every later setting goes to it.
    canvas.Preview(setup.preview);
    canvas.Orientation(setup.orientation);
    canvas.ScaleMode(kCentimetres);
    canvas.DrawMode(kCopyPen);
    canvas.ForeColor(kReportBlack);
    canvas.FontTransparent(true);
    canvas.FillStyle(kTransparentFill);
    canvas.DrawStyle(kSolidLine);
    canvas.UseCorrectiveAlgo(setup.useCorrectiveAlgo);
    canvas.BlackAndWhite(setup.blackAndWhite);
    canvas.MultiLineSpacing(setup.multiLineSpacing);
}

}  // namespace

bool RunReportJob(Canvora93::clsCanvas& canvas, const ReportCanvasSetup& setup,
                  const std::function<void()>& draw) {
    platform::BusyPointer busy;
    SetUp(canvas, setup);
    // A refusal leaves before draw has run, so neither EndDoc nor AbandonDoc is called for it.
    if (!canvas.TestPrint()) return false;
    try {
        draw();
    } catch (...) {
        // The caller hears of the first failure; ending the document may fail as well.
        platform::Guarded(platform::kQuietly, [&] { canvas.AbandonDoc(); });
        throw;
    }
    canvas.EndDoc();
    return true;
}

}  // namespace Panora93
