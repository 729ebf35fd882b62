#pragma once
// The heading block of a list report's first page and the stamp at the top of every page,
// shared by the audit, exception, voucher and setup details reports, and how those reports
// start their pages.
//
// Both draw at the canvas's writing position (clsCanvas::Line, cm from the top of the normal
// page), move it past what they drew, and leave the canvas's font as they found it and its
// fore colour black.

#include <cstdint>
#include <string>

#include "platform/Date.h"

namespace Canvora93 {
class clsCanvas;
}
namespace Quorvan93 {
class CData;
}

namespace Panora93 {

// Company name, address, business number line, the title and the statement's reporting
// period, centred on the page. Advances the line by 4.35 cm and 0.5 cm per address line.
void PrintReportHeading(Canvora93::clsCanvas& canvas, const Quorvan93::CData& data,
                        const std::string& title);

// The date and time the report was started, the document number with the canvas's page number
// and a rule under them. Every page of one report passes the same start. Advances the line by
// 1.85 cm.
//
// The start is the report's one reading of the clock, taken when its printout begins: the pages of
// a report never disagree, and date and time never straddle midnight.
void PrintPageStamp(Canvora93::clsCanvas& canvas, const Quorvan93::CData& data,
                    const platform::TimeOfDay& startTime, const platform::Date& startDate);

// Where the reports' pages start, in cm from the top of the normal page.
inline constexpr float kReportTopOfPage = 2;

// Page 1 from its top: the heading with the title, then the stamp of the report's start. The
// writing position is then below the stamp.
void BeginReport(Canvora93::clsCanvas& canvas, const Quorvan93::CData& data,
                 const std::string& title, const platform::DateTime& start);

// Goes on to page `page` (the pages in between left empty) and stamps it from its top; the
// writing position is then below the stamp.
void BeginStampedPage(Canvora93::clsCanvas& canvas, const Quorvan93::CData& data,
                      const platform::DateTime& start, std::int32_t page);

}  // namespace Panora93
