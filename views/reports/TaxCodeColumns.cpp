/*
 * Draws one tax code row at the canvas's current line and leaves that line unmoved, so the caller
 * steps down once the rest of the row is drawn.
 */
#include "views/reports/TaxCodeColumns.h"

#include "tools/clsCanvas.h"
#include "views/printout/FittedText.h"
#include "views/reports/ReportFormats.h"

namespace Panora93 {

using Canvora93::AlignLeft;
using Canvora93::AlignRight;
using Canvora93::AlignTop;

void PrintTaxCodeColumns(Canvora93::clsCanvas& canvas, const TaxCodeColumns& columns,
                         const std::string& code, const std::string& description, double rate) {
    const float top = canvas.Line();
    // Formatted ahead of the description, whose room ends where this right-aligned text begins.
    const std::string rateText = FormatReportRate(rate);
    canvas.PrintText(columns.code, top, code, AlignLeft, AlignTop);
    canvas.PrintText(columns.description, top,
                     FittedBefore(canvas, description, columns.description, rateText, columns.rate),
                     AlignLeft, AlignTop);
    canvas.PrintText(columns.rate, top, rateText, AlignRight, AlignTop);
}

}  // namespace Panora93
