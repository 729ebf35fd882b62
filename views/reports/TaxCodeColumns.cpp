#include "views/reports/TaxCodeColumns.h"

#include "tools/clsCanvas.h"
#include "views/reports/ReportColours.h"
#include "views/reports/ReportFormats.h"

namespace Panora93 {

using Canvora93::AlignLeft;
using Canvora93::AlignRight;
using Canvora93::AlignTop;

void PrintTaxCodeColumns(Canvora93::clsCanvas& canvas, const TaxCodeColumns& columns,
                         const std::string& code, const std::string& description, double rate) {
    const float top = canvas.Line();
    canvas.PrintText(columns.code, top, code, AlignLeft, AlignTop);
    canvas.PrintText(columns.description, top, description, AlignLeft, AlignTop);
    const Canvora93::CanvasRect& mask = columns.descriptionMask;
    canvas.PrintSquare(mask.Left, top, mask.Width, mask.Height, kReportWhite, kReportWhite);
    canvas.PrintText(columns.rate, top, FormatReportRate(rate), AlignRight, AlignTop);
}

}  // namespace Panora93
