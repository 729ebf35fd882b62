/*
 * Draws the company heading and the page stamp of list reports onto a clsCanvas, whose writing
 * position, page number, font and fore colour are the state the functions share. A line is printed
 * at canvas.Line(), which then moves down by a fixed advance, so the blocks stack in the order
 * they are called. BeginReport opens page 1 with heading and stamp; BeginStampedPage goes on to a
 * later page with the stamp alone. Both set the page number before they stamp, because the stamp
 * prints it.
 */
#include "views/reports/modReport.h"

#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "platform/Regional.h"
#include "tools/clsCanvas.h"
#include "tools/clsParser.h"
#include "views/reports/ReportColours.h"
#include "views/reports/ReportPaging.h"

namespace Panora93 {

using Canvora93::AlignCenter;
using Canvora93::AlignLeft;
using Canvora93::AlignRight;
using Canvora93::AlignTop;
using Canvora93::CanvasFont;
using Canvora93::clsCanvas;

namespace {

const CanvasFont kHeadingLargeFont{"Arial", 14, true};
const CanvasFont kHeadingSmallFont{"Arial", 10};
const CanvasFont kStampFont{"Arial", 9, true};

// Advances of the writing position, in cm.
constexpr float kAfterCompanyName = 0.6f;
// Counted once per printed address line. The other heading advances, 0.6 + 1.0 + 1.25 + 1.5, make
// the 4.35 cm the header states, so a change here has to be carried over there.
constexpr float kAfterAddressLine = 0.5f;
constexpr float kAfterNumberLine = 1.0f;
constexpr float kAfterTitle = 1.25f;
constexpr float kAfterPeriod = 1.5f;
// Used for the date and the time: 2 x 0.35 + 0.4 + 0.75 is the stamp's 1.85 cm.
constexpr float kAfterStampLine = 0.35f;
constexpr float kAfterDocumentLine = 0.4f;
constexpr float kAfterRule = 0.75f;

// The stamp keeps this far from either side of the page.
constexpr float kStampMargin = 2;

// Puts the canvas's font back when the block is done.
class KeptFont {
public:
    explicit KeptFont(clsCanvas& canvas) : canvas_(canvas), font_(canvas.Font()) {}
    // The font comes back only through this call, as no destructor does it: a return added before
    // it would leave the caller with the block's font.
    void Restore() { canvas_.Font(font_); }

private:
    clsCanvas& canvas_;
    CanvasFont font_;
};

void PrintCentred(clsCanvas& canvas, const std::string& text, float advance) {
    canvas.PrintText(canvas.NormalWidth() / 2, canvas.Line(), text, AlignCenter, AlignTop);
    canvas.Line(canvas.Line() + advance);
}

void PrintStampLine(clsCanvas& canvas, const std::string& text, float advance) {
    canvas.PrintText(kStampMargin, canvas.Line(), text, AlignLeft, AlignTop);
    canvas.Line(canvas.Line() + advance);
}

// The address is stored as lines each closed by CR LF: the text behind the last one is empty
// and never printed. Lines of blanks are skipped without a gap.
void PrintAddress(clsCanvas& canvas, const std::string& address) {
    Canvora93::clsParser lines;
    const std::int32_t count = lines.Initialize(address, "\r\n");
    // Pieces are numbered from 1. Two closed lines count as three pieces, so i takes 1 and 2 and
    // stops before the empty third.
    for (std::int32_t i = 1; i < count; ++i) {
        const std::string line = lines.GetString(i);
        if (!platform::Trim(line).empty()) PrintCentred(canvas, line, kAfterAddressLine);
    }
}

// The company's one number field holds an ABN or a tax file number.
std::string BusinessNumberLine(const Quorvan93::CData& data) {
    const Quorvan93::CCompany& company = *data.Company();
    std::string label = "Number : ";
    // A BAS form is labelled as an ABN whatever kind of number the data reports; only other forms
    // can come out as "TFN : " or plain "Number : ".
    if (company.FormType() == Quorvan93::enFTBAS || data.IsABN())
        label = "ABN : ";
    else if (data.IsTFN())
        label = "TFN : ";
    std::string line = label + company.ABN();
    if (!platform::Trim(company.ABNBranch()).empty()) line += " Branch: " + company.ABNBranch();
    return line;
}

}  // namespace

void PrintReportHeading(clsCanvas& canvas, const Quorvan93::CData& data, const std::string& title) {
    KeptFont kept(canvas);
    canvas.Font(kHeadingLargeFont);
    canvas.ForeColor(kReportNavy);
    PrintCentred(canvas, data.Company()->CompanyName(), kAfterCompanyName);
    canvas.Font(kHeadingSmallFont);
    PrintAddress(canvas, data.Company()->Address());
    PrintCentred(canvas, BusinessNumberLine(data), kAfterNumberLine);

    canvas.Font(kHeadingLargeFont);
    canvas.ForeColor(kReportMaroon);
    PrintCentred(canvas, title, kAfterTitle);
    // Shares the title's large font and maroon, which are still set.
    PrintCentred(canvas, data.GetStatementReportingPeriod(false), kAfterPeriod);

    canvas.ForeColor(kReportBlack);
    kept.Restore();
}

void PrintPageStamp(clsCanvas& canvas, const Quorvan93::CData& data,
                    const platform::TimeOfDay& startTime, const platform::Date& startDate) {
    KeptFont kept(canvas);
    canvas.Font(kStampFont);
    canvas.ForeColor(kReportNavy);
    PrintStampLine(canvas, "Session Date :  " + platform::FormatShortDate(startDate),
                   kAfterStampLine);
    PrintStampLine(canvas, "Session Time :  " + platform::FormatTime(startTime), kAfterStampLine);

    // On a page 21 cm wide this asks for a right edge at 19 cm; the page number ends at the
    // result, and so does the rule below.
    const float right = WithinPrintableRight(canvas, canvas.NormalWidth() - kStampMargin);
    canvas.PrintText(kStampMargin, canvas.Line(),
                     "Document identification number : " + data.Header_Document()->DocumentID(),
                     AlignLeft, AlignTop);
    canvas.PrintText(right, canvas.Line(), "Page " + std::to_string(canvas.Page()), AlignRight,
                     AlignTop);
    canvas.Line(canvas.Line() + kAfterDocumentLine);

    canvas.PrintLine(kStampMargin, canvas.Line(), right - kStampMargin, 0, kReportBlack);
    canvas.Line(canvas.Line() + kAfterRule);

    canvas.ForeColor(kReportBlack);
    kept.Restore();
}

void BeginReport(clsCanvas& canvas, const Quorvan93::CData& data, const std::string& title,
                 const platform::DateTime& start) {
    canvas.Line(kReportTopOfPage);
    canvas.Page(1);
    PrintReportHeading(canvas, data, title);
    PrintPageStamp(canvas, data, start.time, start.date);
}

void BeginStampedPage(clsCanvas& canvas, const Quorvan93::CData& data,
                      const platform::DateTime& start, std::int32_t page) {
    // Going from page 2 to page 4 draws two new pages, leaving 3 empty. A page not beyond the
    // current one adds none and is stamped on the current sheet.
    for (std::int32_t drawn = canvas.Page(); drawn < page; ++drawn) canvas.NewPage();
    canvas.Page(page);
    canvas.Line(kReportTopOfPage);
    PrintPageStamp(canvas, data, start.time, start.date);
}

}  // namespace Panora93
