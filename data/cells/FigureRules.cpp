/*
 * Takes a typed or pasted figure apart and decides what the box shows and what the cell receives.
 * SplitFigure does the parsing for both kinds; AmountBoxText and RateBoxText then add their own
 * limits. Refusal is nullopt, while an accepted text without digits gives an empty value.
 */
#include "data/cells/FigureRules.h"

#include <algorithm>

#include "platform/Digits.h"
#include "platform/Regional.h"

namespace Quorvan93 {

using platform::IsDigit;

std::optional<FigureParts> SplitFigure(std::string_view text, GroupSigns groupSigns) {
    FigureParts parts;
    parts.negative = text.starts_with('-');
    if (parts.negative) text.remove_prefix(1);
    // Splits at the first point only; a second one lands in the fraction and is refused there, as
    // in "1.2.3".
    const std::size_t point = text.find('.');
    parts.whole = text.substr(0, point);
    if (point != std::string_view::npos) {
        parts.point = true;
        parts.fraction = text.substr(point + 1);
    }
    bool anyDigit = false;
    for (const char c : parts.whole) {
        if (IsDigit(c)) {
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

std::optional<FigureText> AmountBoxText(std::string_view trimmed, int maxDigits, Minus minus) {
    // Only a comma at the very start is forgiven: ",234" becomes "234", but "-,234" is still
    // refused by SplitFigure.
    std::string_view rest = trimmed;
    if (rest.starts_with(',')) rest.remove_prefix(1);
    const auto parts = SplitFigure(rest, GroupSigns::Taken);
    if (!parts || (parts->negative && minus == Minus::Refused)) return std::nullopt;
    if (DollarDigits(parts->whole) > maxDigits) return std::nullopt;

    FigureText result{.shown = parts->negative ? "-" : "", .value = ""};
    result.shown += parts->whole;
    // The whole part starts with its first digit, when it has one.
    if (!parts->whole.empty())
        result.value = result.shown.substr(0, result.shown.find_last_not_of(',') + 1);
    // Added after the value is taken, so "1,234.56" shows "1,234." and gives "1,234", while "12,"
    // shows "12," and gives "12".
    if (parts->point) result.shown += '.';
    return result;
}

int DollarDigits(std::string_view text) {
    int significant = 0;
    // A zero counts only after another digit: "0,012" has 2 digits and "1,000" has 4.
    for (const char c : text.substr(0, text.find('.')))
        if (IsDigit(c) && (c != '0' || significant > 0)) ++significant;
    return significant;
}

std::optional<FigureText> RateBoxText(std::string_view trimmed) {
    std::string rate(trimmed);
    std::replace(rate.begin(), rate.end(), ',', '.');
    const auto parts = SplitFigure(rate, GroupSigns::Refused);
    if (!parts || parts->negative || parts->fraction.size() > kRateDecimals) return std::nullopt;

    FigureText result{.shown = rate, .value = ""};
    // A lone "." stops here: it stays in the box and the value is empty.
    if (!HasDigit(*parts)) return result;
    // "4." shows as typed but gives "4".
    result.value = rate.ends_with('.') ? rate.substr(0, rate.size() - 1) : rate;
    // Digits past the largest double read as infinity, which is over 100 as well.
    if (platform::TryTextToDouble(result.value).value_or(0) > kMaxRate)
        result.shown = result.value = "100";
    return result;
}

}  // namespace Quorvan93
