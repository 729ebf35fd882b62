#include "data/model/DigitGroups.h"

#include "platform/Digits.h"

namespace Quorvan93 {

std::string GroupDigits(const std::string& text) {
    std::string compact = text;
    std::erase(compact, ' ');
    // Only digits are grouped. Any other text is kept as it is: read as a number it could lose
    // digits or change its sign, and the windows let only digits through anyway.
    if (!platform::IsAllDigits(compact)) return compact;
    std::string grouped;
    for (size_t fromRight = 1; fromRight <= compact.size(); ++fromRight) {
        grouped.insert(grouped.begin(), compact[compact.size() - fromRight]);
        if (fromRight < compact.size() && (fromRight == 3 || fromRight == 6 || fromRight == 9))
            grouped.insert(grouped.begin(), ' ');
    }
    return grouped;
}

}  // namespace Quorvan93
