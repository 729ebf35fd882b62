#include "data/cells/AmountText.h"

#include <cmath>

#include "data/cells/FigureRules.h"
#include "platform/Regional.h"

namespace Quorvan93 {

std::optional<platform::Currency> AmountOfText(std::string_view text, double limit) {
    // The box's own pieces: digits with their groups, one point, a leading minus.
    const auto parts = SplitFigure(platform::WithoutPastedBlanks(text), GroupSigns::Taken);
    if (!parts || !HasDigit(*parts)) return std::nullopt;
    std::string digits = parts->negative ? "-" : "";
    for (const char c : parts->whole)
        if (c != ',') digits += c;
    if (digits.empty() || digits == "-") digits += '0';
    if (!parts->fraction.empty()) digits += "." + std::string(parts->fraction);
    const auto figure = platform::TryTextToDouble(digits);
    if (!figure || !(std::fabs(*figure) <= limit) || std::fabs(*figure) > kLargestCellFigure)
        return std::nullopt;
    return platform::Currency::FromDouble(*figure == 0 ? 0.0 : *figure);
}

std::string AmountFileText(platform::Currency amount) { return amount.ToText(); }

std::string AmountCellText(platform::Currency amount) {
    return platform::FormatNumber(amount.ToDouble(), "###,###,###,###,##0.####");
}

std::optional<std::string> RateOfText(std::string_view text) {
    const std::string_view trimmed = platform::WithoutPastedBlanks(text);
    const auto read = RateBoxText(trimmed);
    if (!read || read->value.empty()) return std::nullopt;
    return read->value;
}

}  // namespace Quorvan93
