#include "data/model/DigitGroups.h"

#include <algorithm>

namespace Quorvan93 {

std::string GroupDigits(const std::string& text) {
    std::string compact = text;
    std::erase(compact, ' ');
    // Only digits are grouped. Any other text is kept as it is: read as a number it could lose
    // digits or change its sign, and the windows let only digits through anyway.
    if (!IsAllDigits(compact)) return compact;
    std::string grouped;
    for (size_t fromRight = 1; fromRight <= compact.size(); ++fromRight) {
        grouped.insert(grouped.begin(), compact[compact.size() - fromRight]);
        if (fromRight < compact.size() && (fromRight == 3 || fromRight == 6 || fromRight == 9))
            grouped.insert(grouped.begin(), ' ');
    }
    return grouped;
}

bool IsAllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace Quorvan93
