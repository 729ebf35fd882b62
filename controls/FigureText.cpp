#include "controls/FigureText.h"

#include <algorithm>

namespace Widgora93 {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<FigureParts> SplitFigure(std::string_view text, GroupSigns groupSigns) {
    FigureParts parts;
    parts.negative = text.starts_with('-');
    if (parts.negative) text.remove_prefix(1);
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
    if (!std::all_of(parts.fraction.begin(), parts.fraction.end(), IsDigit)) return std::nullopt;
    return parts;
}

bool HasDigit(const FigureParts& parts) {
    return std::any_of(parts.whole.begin(), parts.whole.end(), IsDigit) || !parts.fraction.empty();
}

}  // namespace Widgora93
