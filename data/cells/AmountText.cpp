#include "data/cells/AmountText.h"

#include <cmath>
#include <cstdint>

#include "data/cells/FigureRules.h"
#include "platform/Regional.h"

namespace Quorvan93 {

namespace {

// The amount the pieces write, to four places with a half to the even place, made from the
// digits themselves: through a double, an amount past 2^53 ten-thousandths (about 900 billion
// dollars) would come back a few ten-thousandths off. The pieces are within the largest figure.
platform::Currency ExactAmountOf(const FigureParts& parts) {
    std::int64_t raw = 0;
    for (const char c : parts.whole)
        if (c != ',') raw = raw * 10 + (c - '0');
    const std::string_view fraction = parts.fraction;
    for (std::size_t place = 0; place < 4; ++place)
        raw = raw * 10 + (place < fraction.size() ? fraction[place] - '0' : 0);
    if (fraction.size() > 4) {
        const std::string_view rest = fraction.substr(4);
        const bool overHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) !=
                                                                      std::string_view::npos);
        const bool half = rest[0] == '5' && !overHalf;
        if (overHalf || (half && raw % 2 != 0)) ++raw;
    }
    return platform::Currency::FromRaw(parts.negative ? -raw : raw);
}

}  // namespace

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
    return ExactAmountOf(*parts);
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
