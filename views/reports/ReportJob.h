#pragma once
// How every report runs its print or preview job.

#include <cstdint>
#include <functional>

namespace Canvora93 {
class clsCanvas;
}

namespace Panora93 {

// How a report sets up its canvas. Every report, the printed form too, draws in centimetres,
// with the copy pen, transparent text and unfilled solid shapes; the rest is the report's own.
struct ReportCanvasSetup {
    bool preview = false;
    std::int32_t orientation = 1;  // 1 portrait, 2 landscape
    // The line step of multi-line texts, in cm.
    float multiLineSpacing = 0;
    // Maps the normal page onto the printable area centred across (else scaled).
    bool useCorrectiveAlgo = false;
    // Texts, lines and outlines in black and boxes unfilled whatever colours the drawing asks
    // for (pictures keep theirs).
    bool blackAndWhite = false;
};

// Sets the canvas up; when it can then take the job (TestPrint), draw draws the pages and the
// document is ended. The hourglass shows meanwhile and the pointer it replaced comes back on
// every path. A failure while drawing ends the document before it goes on to the caller, so
// that no print job stays open behind it. Answers whether the report was drawn.
bool RunReportJob(Canvora93::clsCanvas& canvas, const ReportCanvasSetup& setup,
                  const std::function<void()>& draw);

}  // namespace Panora93
