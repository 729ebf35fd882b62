#include "controls/AmountText.h"

#include <algorithm>

namespace Widgora93 {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<AmountText> ReadAmountText(std::string_view text, int maxDigits) {
    std::string_view rest = Trimmed(text);
    if (rest.starts_with(',')) rest.remove_prefix(1);
    const bool negative = rest.starts_with('-');
    if (negative) rest.remove_prefix(1);
    const std::size_t point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view cents =
        point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);

    bool anyDigit = false;
    for (const char c : whole) {
        if (IsDigit(c)) {
            anyDigit = true;
        } else if (c != ',' || !anyDigit) {
            // Group signs only follow a digit; nothing else stands among the dollars.
            return std::nullopt;
        }
    }
    if (!std::all_of(cents.begin(), cents.end(), IsDigit)) return std::nullopt;
    if (DollarDigits(whole) > maxDigits) return std::nullopt;

    AmountText result{.shown = negative ? "-" : "", .dollars = ""};
    result.shown += whole;
    if (anyDigit) result.dollars = result.shown.substr(0, result.shown.find_last_not_of(',') + 1);
    if (point != std::string_view::npos) result.shown += '.';
    return result;
}

int DollarDigits(std::string_view text) {
    int significant = 0;
    for (const char c : text.substr(0, text.find('.')))
        if (IsDigit(c) && (c != '0' || significant > 0)) ++significant;
    return significant;
}

}  // namespace Widgora93
