// The show-zero flag of a cell and of the totals built from it: a zero that was really
// reported shows as "0", and so do the totals it flows into, down to the net amount at 9.
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/ShowZeroTotals.h"
#include "data/model/CData.h"
#include "data/model/Internal.h"

namespace Quorvan93 {

void CValue::AllowZero(bool value) {
    allowZero_ = value;
    if (parent_) Internal::RaiseRefresh(*parent_, cell_);
    PropagateAllowZero();
    CheckErrors();
}

void CValue::PropagateAllowZero() {
    // A name that is not one of the cells' own spellings leads to no total.
    if (!parent_ || !id_) return;
    // Only the instalment cells T1 to T3 lead to a total that depends on the form type.
    const CData* data = parent_->parent();
    const enumStyle30 style = data ? data->Style() : enS30_NoStyle;
    const ShowZeroCells* total = ShowZeroCellsOf(*id_, style);
    if (!total) return;
    // The total's flag is recomputed from all of its inputs, not copied from this cell, and
    // its setter runs even when the flag stays as it was.
    bool shown = false;
    for (const CellId input : total->inputs) shown = parent_->At(input).AllowZero() || shown;
    parent_->At(total->target).AllowZero(shown);
}

}  // namespace Quorvan93
