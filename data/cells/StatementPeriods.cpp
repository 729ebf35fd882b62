/*
 * Turns a statement date and the sections' reporting periods into the texts for the periods
 * covered and into the due date. Nothing here keeps state: each result follows from its arguments
 * alone. The period texts count whole months back from the statement date, while the due date adds
 * an offset chosen from the reporting periods. Both the wording of the monthly forms and the
 * offset depend on whether the month ends a calendar quarter or an income year quarter.
 */
#include "data/cells/StatementPeriods.h"

#include <cstdint>

#include "data/model/FormTypes.h"

namespace Quorvan93 {

namespace {

std::string MonthYear(const platform::Date& date, bool abbreviate) {
    return platform::MonthName(date.month, abbreviate) + " " + std::to_string(date.year);
}

std::string DayMonthYear(const platform::Date& date, bool abbreviate) {
    return std::to_string(date.day) + " " + MonthYear(date, abbreviate);
}

bool IsNeverOrYearly(enumReportingPeriod period) {
    return period == enRPNever || period == enRPYearly;
}

bool IsMonthlyOrQuarterly(enumReportingPeriod period) {
    return period == enRPMonthly || period == enRPQuarterly;
}

// The monthly forms show the span of a quarter when a quarterly obligation ends in the statement
// month.
bool CoversQuarter(const PeriodSettings& s) {
    const int month = s.statementDate.month;
    const bool instalmentQuarter =
        s.instalments == enRPQuarterly && IsInstalmentQuarterEnd(month, s.lastMonth);
    // Withholding and fbt count only at a calendar quarter's end, whereas quarterly instalments
    // follow the income year and so can widen the span in other months too.
    if (IsCalendarQuarterEnd(month))
        return s.withholding == enRPQuarterly || s.fbt == enRPQuarterly || instalmentQuarter;
    return instalmentQuarter;
}

struct DueOffset {
    int days = 0;
    int months = 0;
};

// The order of the tests is the precedence: gst decides first, then instalments, then withholding
// and fbt. A combination with no rule gives a zero offset, which makes DueDate return the
// statement date itself.
DueOffset DueOffsetFor(const PeriodSettings& s) {
    // 30 June plus one day is 1 July, and five months on is 1 December.
    if (s.annual) return {1, 5};
    const int month = s.statementDate.month;
    // A quarter that ends in December is due a month later.
    const int december = month == 12 ? 1 : 0;
    const DueOffset monthly{21, 0};

    if (s.gst == enRPMonthly) return monthly;
    if (IsCalendarQuarterEnd(month)) {
        // 30 September gives 28 October; 31 December gives 28 January and, with the extra month,
        // 28 February.
        const DueOffset quarterly{28, december};
        if (s.gst == enRPQuarterly) return quarterly;
        if (!IsNeverOrYearly(s.gst)) return {};
        if (s.instalments == enRPQuarterly) return quarterly;
        if (!IsNeverOrYearly(s.instalments)) return {};
        if (s.withholding == enRPNever && s.fbt == enRPQuarterly) return quarterly;
        if (IsMonthlyOrQuarterly(s.withholding) && s.fbt == enRPNever) return monthly;
        if (IsMonthlyOrQuarterly(s.withholding) && s.fbt == enRPQuarterly) return quarterly;
        return {};
    }
    if (IsInstalmentQuarterEnd(month, s.lastMonth)) {
        // No December case is needed, since month 12 has already been taken by the calendar
        // quarter branch.
        const DueOffset quarterly{28, 0};
        if (s.gst == enRPQuarterly) return quarterly;
        if (!IsNeverOrYearly(s.gst)) return {};
        if (s.instalments == enRPQuarterly) return quarterly;
        if (IsNeverOrYearly(s.instalments) && s.withholding == enRPMonthly) return monthly;
        return {};
    }
    const bool known = s.gst == enRPNever || s.gst == enRPQuarterly || s.gst == enRPYearly;
    const bool instalmentsKnown =
        s.instalments == enRPNever || s.instalments == enRPQuarterly || s.instalments == enRPYearly;
    if (known && instalmentsKnown && s.withholding == enRPMonthly) return monthly;
    return {};
}

}  // namespace

bool IsCalendarQuarterEnd(int month) { return month % 3 == 0; }

bool IsInstalmentQuarterEnd(int month, int lastMonth) {
    // With a last month of 11, February gives -9 and counts as a quarter end. A last month of 0
    // gives the calendar quarters.
    return static_cast<std::int16_t>(month - lastMonth) % 3 == 0;
}

std::string SectionPeriodText(int period, const platform::Date& statementDate, bool decorate) {
    int monthsBack = 0;
    const char* prefix = "";
    switch (period) {
        case enRPMonthly:
            prefix = "for the MONTH from ";
            break;
        case enRPQuarterly:
            monthsBack = 2;
            prefix = "for the QUARTER from ";
            break;
        case enRPYearly:
            monthsBack = 11;
            prefix = "for the YEAR from ";
            break;
        default:
            return "";
    }
    // Only the month and year of this date are shown; the day is always written as 1.
    const platform::Date start = statementDate.AddMonths(-monthsBack);
    return (decorate ? prefix : "") + std::string("1 ") + MonthYear(start, true) + " to " +
           DayMonthYear(statementDate, true);
}

std::string StatementPeriodText(enumStyle30 style, const PeriodSettings& settings,
                                const std::string& lineBreak) {
    const FormTypeRow* row = FormTypeRowOf(style);
    if (!row) return "";
    const platform::Date& end = settings.statementDate;
    switch (row->period) {
        case FormPeriod::Quarter:
            return MonthYear(end.AddMonths(-2), false) + " to " + lineBreak +
                   DayMonthYear(end, false);
        case FormPeriod::Month:
            if (CoversQuarter(settings))
                return MonthYear(end.AddMonths(-2), false) + " to " + lineBreak +
                       MonthYear(end, false);
            return MonthYear(end, false);
        case FormPeriod::Year:
            return "1 " + MonthYear(end.AddMonths(-11), false) + " to " + lineBreak +
                   DayMonthYear(end, false);
        case FormPeriod::Unnamed:
            break;
    }
    return "";
}

platform::Date DueDate(const PeriodSettings& settings) {
    const DueOffset offset = DueOffsetFor(settings);
    // Days go on before months, and the order matters: for an annual statement 28 February 2005
    // becomes 1 March and then 1 August, where months first would give 29 July.
    return settings.statementDate.AddDays(offset.days).AddMonths(offset.months);
}

std::string ShortDateText(const platform::Date& date) { return DayMonthYear(date, true); }

}  // namespace Quorvan93
