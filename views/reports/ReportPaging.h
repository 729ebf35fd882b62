#pragma once
// What the reports' page logic shares, and where the printed form and the reports may draw.

#include <algorithm>

#include "tools/clsCanvas.h"

namespace Panora93 {

// Printable height / normal height of the canvas; a printer that reports none counts as the
// normal page.
inline double HeightProportion(const Canvora93::clsCanvas& canvas) {
    const double proportion = canvas.HeightProp();
    return proportion == 0 ? 1 : proportion;
}

// What is printed keeps this margin inside the printable area where it would reach its foot or
// its right edge: a printer's own margin varies, and with no printer the printable area is the
// whole sheet, whose edge no printer reaches.
inline constexpr float kPrintableMargin = 0.5f;

// The lowest a report draws on its pages, in cm from the top.
inline float PrintableFoot(const Canvora93::clsCanvas& canvas) {
    return static_cast<float>(canvas.NormalHeight() * HeightProportion(canvas)) - kPrintableMargin;
}

// The furthest right a text may end, in cm on the normal page: the printable area's right edge
// as the canvas maps the normal page onto it, less the margin. The mapping scales widths by the
// printable proportion, and the corrective one moves the page across by half of what the printer
// cannot print.
inline float PrintableRight(const Canvora93::clsCanvas& canvas) {
    const double proportion = canvas.WidthProp() == 0 ? 1 : canvas.WidthProp();
    const double normal = canvas.NormalWidth();
    const double printable = normal * proportion;
    const double edge =
        canvas.UseCorrectiveAlgo() ? (printable - (normal - printable) / 2) / proportion : normal;
    return static_cast<float>(edge - kPrintableMargin / proportion);
}

// Where a text designed to end at `designed` cm ends: there, or as far in as the printable area
// needs.
inline float WithinPrintableRight(const Canvora93::clsCanvas& canvas, float designed) {
    return std::min(designed, PrintableRight(canvas));
}

// Whether something `height` cm high, drawn at the writing position, would reach below the
// printable foot. Whatever lacks room goes whole to the next page: nothing is drawn where it
// would be cut.
inline bool LacksRoom(const Canvora93::clsCanvas& canvas, float height) {
    return canvas.Line() > PrintableFoot(canvas) - height;
}

// Marks a page as being started for the life of a scope (and puts back what was marked
// before). While a page is being started, moving the writing position starts no further page,
// so that a printable area too short for its own stamp and headings still ends: every row then
// gets a page of its own.
class PageStartScope {
public:
    explicit PageStartScope(bool& starting) : starting_(starting), saved_(starting) {
        starting_ = true;
    }
    ~PageStartScope() { starting_ = saved_; }
    PageStartScope(const PageStartScope&) = delete;
    PageStartScope& operator=(const PageStartScope&) = delete;

private:
    bool& starting_;
    bool saved_;
};

}  // namespace Panora93
