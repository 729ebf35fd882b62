#pragma once
// The periods a statement and its sections cover, and the date the statement is due, worked
// out from the statement date and the sections' reporting periods.

#include <string>

#include "data/model/Enums.h"
#include "platform/Date.h"

namespace Quorvan93 {

// What the period texts and the due date depend on.
struct PeriodSettings {
    platform::Date statementDate;  // the last day of the statement period
    int lastMonth = 0;             // month number of the income year's last month, 0 if none
    bool annual = false;
    enumReportingPeriod gst = enRPNever;
    enumReportingPeriod withholding = enRPNever;
    enumReportingPeriod instalments = enRPNever;
    enumReportingPeriod fbt = enRPNever;
};

// The statement month ends a calendar quarter.
bool IsCalendarQuarterEnd(int month);
// The statement month ends a quarter of the income year (the remainder keeps the sign of the
// difference; only nought matters).
bool IsInstalmentQuarterEnd(int month, int lastMonth);

// "for the QUARTER from 1 Jul 2004 to 30 Sep 2004" (without the words before the first date
// when not decorated); the empty text for a period that is neither monthly, quarterly nor
// yearly.
std::string SectionPeriodText(int period, const platform::Date& statementDate, bool decorate);

// The period of the whole statement in the wording of its form type; `lineBreak` goes after
// " to ".
std::string StatementPeriodText(enumStyle30 style, const PeriodSettings& settings,
                                const std::string& lineBreak);

// The date the statement is due.
platform::Date DueDate(const PeriodSettings& settings);

// "28 Oct 2004".
std::string ShortDateText(const platform::Date& date);

}  // namespace Quorvan93
