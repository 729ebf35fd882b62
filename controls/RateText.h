#pragma once
// The rule by which a rate field takes a text, the same whether the text was typed a key at a
// time or pasted whole: a percentage of digits and one decimal sign with at most two decimals,
// and no sign. A rate has no digit groups, so a comma in it is the decimal sign that many
// keyboards (and the keypad of some) type for the point, and it becomes the point: "4,5" is
// 4.5, never 45, and "1,000" has three decimals and is refused. A point with no digit before
// it starts the fraction: ".75" is three quarters of a percent. A rate over 100 becomes 100,
// however many digits it has.
// Blanks and line ends around the text count for nothing, and a text of them alone is no text
// (`EnteredText`); any other text is refused whole.

#include <optional>
#include <string_view>

#include "controls/FigureText.h"

namespace Widgora93 {

// nullopt: the text is refused and the field keeps what it had. The box holds the text with
// its decimal sign a point; the cell takes it without a point that ends it.
std::optional<FigureText> ReadRateText(std::string_view text);

}  // namespace Widgora93
