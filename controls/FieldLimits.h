#pragma once
// The lengths and limits of the statement field's kinds of cell.

#include <cstddef>

namespace Widgora93 {

inline constexpr int kDesignMaxLength = 11;
// The box's own limit when it has none to apply (Qt's default).
inline constexpr int kUnlimitedLength = 32767;
// A rate: up to 100 with two decimals (Quorvan93::kMaxRate, kRateDecimals).
inline constexpr int kRateMaxLength = 6;
// The document ID and the ABN while they are entered (digits only), and as they are shown,
// blanks between the digit groups.
inline constexpr int kHeaderNumberEntryLength = 11;
inline constexpr int kHeaderNumberShownLength = 14;
inline constexpr int kBranchMaxLength = 10;
inline constexpr int kBranchMinLength = 3;

}  // namespace Widgora93
