/*
 * Keeps one string copy of the names, so CellName can return references.
 */
#include "data/cells/CellIds.h"

namespace Quorvan93 {

const std::vector<std::string>& CellNameTexts() {
    static const std::vector<std::string> names(kCellNames.begin(), kCellNames.end());
    return names;
}

}  // namespace Quorvan93
