#pragma once
// The rule by which an amount field takes a text, the same whether the text was typed a key at
// a time or pasted whole: the statement counts whole dollars, so a point ends the dollars and
// whatever digits follow it are dropped (never joined to the dollars); a leading minus stays
// where the cell takes one, for the statement's checks to find; and a text with more dollar
// digits than the field holds, or with anything but digits, group signs, one point and a
// leading minus the cell takes, is refused whole. Blanks and line ends around the text count
// for nothing, and a text of them alone is no text (`EnteredText`).

#include <optional>
#include <string_view>

#include "controls/FigureText.h"

namespace Widgora93 {

enum class Minus { Refused, Taken };

// nullopt: the text is refused and the field keeps what it had. What the box holds is the text
// without a leading group sign (",234" is what deleting the first digit of 1,234 leaves) and
// without the digits after its point, the point itself kept so that digits typed behind it
// stay dropped; the cell takes the dollars, the text up to its point. `maxDigits` counts the
// digits of the dollars after their leading zeros, as `DollarDigits` does.
std::optional<FigureText> ReadAmountText(std::string_view text, int maxDigits, Minus minus);

// The digits of a text's dollars (before its point) after their leading zeros.
int DollarDigits(std::string_view text);

}  // namespace Widgora93
