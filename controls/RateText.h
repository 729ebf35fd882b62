#pragma once
// The rule by which a rate field takes a text, the same whether the text was typed a key at a
// time or pasted whole: the rate's one rule (Quorvan93::RateBoxText), read of the text without
// the blanks and line ends around it; a text of them alone is no text (`EnteredText`).

#include <optional>
#include <string_view>

#include "controls/FigureText.h"

namespace Widgora93 {

// nullopt: the text is refused and the field keeps what it had.
std::optional<FigureText> ReadRateText(std::string_view text);

}  // namespace Widgora93
