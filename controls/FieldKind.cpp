#include "controls/FieldKind.h"

#include <algorithm>

namespace Widgora93 {

FieldKind KindOfField(std::string_view cell) {
    const auto isIn = [cell](const auto& group) {
        return std::find(group.begin(), group.end(), cell) != group.end();
    };
    if (cell == kDocumentIDCell) return FieldKind::DocumentID;
    if (cell == kABNCell) return FieldKind::ABN;
    if (cell == kBranchCell) return FieldKind::Branch;
    if (isIn(kRateCells)) return FieldKind::Rate;
    if (isIn(kReasonCodeCells)) return FieldKind::ReasonCode;
    return FieldKind::Amount;
}

}  // namespace Widgora93
