#include "controls/AmountText.h"

#include "controls/RuledTyping.h"
#include "platform/Digits.h"

namespace Widgora93 {

std::optional<FigureText> ReadAmountText(std::string_view text, int maxDigits, Minus minus) {
    const auto entered = EnteredText(text);
    if (!entered) return std::nullopt;
    std::string_view rest = *entered;
    if (rest.starts_with(',')) rest.remove_prefix(1);
    const auto parts = SplitFigure(rest, GroupSigns::Taken);
    if (!parts || (parts->negative && minus == Minus::Refused)) return std::nullopt;
    if (DollarDigits(parts->whole) > maxDigits) return std::nullopt;

    FigureText result{.shown = parts->negative ? "-" : "", .value = ""};
    result.shown += parts->whole;
    // The whole part starts with its first digit, when it has one.
    if (!parts->whole.empty())
        result.value = result.shown.substr(0, result.shown.find_last_not_of(',') + 1);
    if (parts->point) result.shown += '.';
    return result;
}

int DollarDigits(std::string_view text) {
    int significant = 0;
    for (const char c : text.substr(0, text.find('.')))
        if (platform::IsDigit(c) && (c != '0' || significant > 0)) ++significant;
    return significant;
}

}  // namespace Widgora93
