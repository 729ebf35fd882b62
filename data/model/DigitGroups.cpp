#include "data/model/DigitGroups.h"

#include <algorithm>

namespace Quorvan93 {

std::string GroupDigits(const std::string& text) {
    std::string compact = text;
    std::erase(compact, ' ');
    // Only digits are grouped. Any other text is kept as it is: read as a number it could lose
    // digits or change its sign, and the windows let only digits through anyway.
    const bool digits =
        std::all_of(compact.begin(), compact.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return compact;
    std::string grouped;
    for (size_t fromRight = 1; fromRight <= compact.size(); ++fromRight) {
        grouped.insert(grouped.begin(), compact[compact.size() - fromRight]);
        if (fromRight < compact.size() && (fromRight == 3 || fromRight == 6 || fromRight == 9))
            grouped.insert(grouped.begin(), ' ');
    }
    return grouped;
}

}  // namespace Quorvan93
