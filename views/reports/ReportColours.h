#pragma once
// The colours the reports print in (palette-relative, red in the lowest byte).

#include <cstdint>

namespace Panora93 {

inline constexpr std::uint32_t kReportBlack = 0x02000000;
// Company block, stamp and column headings.
inline constexpr std::uint32_t kReportNavy = 0x02800000;
// Report title and reporting period.
inline constexpr std::uint32_t kReportMaroon = 0x02000080;

}  // namespace Panora93
