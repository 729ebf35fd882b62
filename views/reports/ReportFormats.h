#pragma once
// How the reports print amounts and rates.

#include <string>

namespace Panora93 {

// Dollars and cents with thousands separated: "$12,345.60".
std::string FormatReportAmount(double amount);
// A rate given in percent (10 for 10 %): "10.00 %".
std::string FormatReportRate(double percent);
// A rate given in percent, as short as it goes with at least one decimal: "1.5%", "0.0%".
std::string FormatReportPercent(double percent);

}  // namespace Panora93
