#include "views/reports/ReportFormats.h"

#include "platform/Regional.h"

namespace Panora93 {

std::string FormatReportAmount(double amount) {
    return platform::FormatNumber(amount, "$###,###,###,##0.00");
}

std::string FormatReportRate(double percent) {
    // The percent sign of the printed pattern "##0.00 %" scales a fraction by 100; the rate
    // is already a percentage.
    return platform::FormatNumber(percent, "##0.00") + " %";
}

std::string FormatReportPercent(double percent) {
    // The printed pattern "########0.0###%" scales a fraction by 100; the rate is already a
    // percentage.
    return platform::FormatNumber(percent, "########0.0###") + "%";
}

}  // namespace Panora93
