#pragma once
// The rule by which an amount field takes a text, the same whether the text was typed a key at
// a time or pasted whole: the amount's one rule (Quorvan93::AmountBoxText), read of the text
// without the blanks and line ends around it; a text of them alone is no text (`EnteredText`).

#include <optional>
#include <string_view>

#include "controls/FigureText.h"

namespace Widgora93 {

using Quorvan93::DollarDigits;
using Quorvan93::Minus;

// nullopt: the text is refused and the field keeps what it had. `maxDigits` counts the digits
// of the dollars after their leading zeros, as `DollarDigits` does.
std::optional<FigureText> ReadAmountText(std::string_view text, int maxDigits, Minus minus);

}  // namespace Widgora93
