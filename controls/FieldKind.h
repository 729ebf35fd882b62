#pragma once
// What a statement field edits, decided by its cell name (compared with its letter case): the
// header's pseudo-cells, the rates (percentages of at most 100), the reason codes (two-digit
// codes chosen from a list), or an amount (every other name).

#include <string_view>

namespace Widgora93 {

enum class FieldKind { DocumentID, ABN, Branch, Rate, ReasonCode, Amount };

inline constexpr std::string_view kDocumentIDCell = "DIN";
inline constexpr std::string_view kABNCell = "ABN";
inline constexpr std::string_view kBranchCell = "ABNBRANCH";

FieldKind KindOfField(std::string_view cell);

// An amount takes a leading minus only where the statement's checks flag a negative value
// ("Value is negative"); everywhere else the form asks for no sign, and a minus would make a
// figure nothing looks at again.
bool TakesMinus(std::string_view cell);

}  // namespace Widgora93
