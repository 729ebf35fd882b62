#pragma once
// What a statement field edits, decided by its cell name (compared with its letter case): the
// header's pseudo-cells, the rates, the reason codes, or an amount (every other name).

#include <array>
#include <string>
#include <string_view>

namespace Widgora93 {

enum class FieldKind { DocumentID, ABN, Branch, Rate, ReasonCode, Amount };

inline constexpr std::string_view kDocumentIDCell = "DIN";
inline constexpr std::string_view kABNCell = "ABN";
inline constexpr std::string_view kBranchCell = "ABNBRANCH";
// Percentages of at most 100.
inline constexpr std::array<std::string_view, 2> kRateCells = {"T2", "T3"};
// Two-digit codes chosen from a list; nothing is typed into them.
inline constexpr std::array<std::string_view, 3> kReasonCodeCells = {"T4", "F4", "G24"};

FieldKind KindOfField(std::string_view cell);

}  // namespace Widgora93
