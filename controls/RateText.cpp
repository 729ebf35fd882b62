/*
 * Trims the text through EnteredText and reads the rest by the rate's rule; either may refuse.
 */
#include "controls/RateText.h"

#include "controls/RuledTyping.h"

namespace Widgora93 {

std::optional<FigureText> ReadRateText(std::string_view text) {
    const auto entered = EnteredText(text);
    if (!entered) return std::nullopt;
    return Quorvan93::RateBoxText(*entered);
}

}  // namespace Widgora93
