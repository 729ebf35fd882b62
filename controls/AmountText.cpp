/*
 * Refuses a text in which EnteredText finds nothing; otherwise Quorvan93::AmountBoxText decides,
 * given the digit limit and minus rule.
 */
#include "controls/AmountText.h"

#include "controls/RuledTyping.h"

namespace Widgora93 {

std::optional<FigureText> ReadAmountText(std::string_view text, int maxDigits, Minus minus) {
    const auto entered = EnteredText(text);
    if (!entered) return std::nullopt;
    return Quorvan93::AmountBoxText(*entered, maxDigits, minus);
}

}  // namespace Widgora93
