/*
 * Cuts a figure's text into sign, whole part and fraction, and refuses it when a part holds a
 * foreign character. It checks form only: size and number of decimals are not looked at, and
 * HasDigit tells separately whether the parts hold a figure at all.
 */
#include "controls/FigureText.h"

#include <algorithm>

#include "platform/Digits.h"

namespace Widgora93 {

using platform::IsDigit;

std::optional<FigureParts> SplitFigure(std::string_view text, GroupSigns groupSigns) {
    FigureParts parts;
    parts.negative = text.starts_with('-');
    if (parts.negative) text.remove_prefix(1);
    // Cutting at the first point leaves a second one in the fraction, where the digit check
    // refuses it, as in "1.2.3".
    const std::size_t point = text.find('.');
    parts.whole = text.substr(0, point);
    if (point != std::string_view::npos) {
        parts.point = true;
        parts.fraction = text.substr(point + 1);
    }
    bool anyDigit = false;
    for (const char c : parts.whole) {
        if (IsDigit(c)) {
            // With groups taken, "1,234" passes and so does "1,2", since group lengths are not
            // checked; ",5" is refused.
            anyDigit = true;
        } else if (c != ',' || groupSigns == GroupSigns::Refused || !anyDigit) {
            // Group signs only follow a digit; nothing else stands in the whole part.
            return std::nullopt;
        }
    }
    if (!platform::IsAllDigits(parts.fraction)) return std::nullopt;
    return parts;
}

bool HasDigit(const FigureParts& parts) {
    return std::any_of(parts.whole.begin(), parts.whole.end(), IsDigit) || !parts.fraction.empty();
}

}  // namespace Widgora93
