/*
 * Sorts a cell name into the kind of field that edits it and tells whether a minus may be typed
 * there, from the name alone.
 */
#include "controls/FieldKind.h"

#include "data/cells/CellGroups.h"

namespace Widgora93 {

namespace {

constexpr Quorvan93::CellSet kSignCheckedCellSet = Quorvan93::kSignCheckedCells.Set();

}  // namespace

FieldKind KindOfField(std::string_view cell) {
    if (cell == kDocumentIDCell) return FieldKind::DocumentID;
    if (cell == kABNCell) return FieldKind::ABN;
    if (cell == kBranchCell) return FieldKind::Branch;
    if (Quorvan93::kRateCells.Has(cell)) return FieldKind::Rate;
    if (Quorvan93::kReasonCodeCells.Has(cell)) return FieldKind::ReasonCode;
    // A name that no test above knows, even an empty one, ends here.
    return FieldKind::Amount;
}

bool TakesMinus(std::string_view cell) { return kSignCheckedCellSet.Has(cell); }

}  // namespace Widgora93
