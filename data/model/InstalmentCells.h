#pragma once
// The PAYG instalment cells of option 1 a form type asks for: its row says whether the
// instalment is paid annually (T5 and T6) or quarterly (T7, T8 and T9).

#include "data/cells/CellGroups.h"
#include "data/model/Enums.h"

namespace Quorvan93 {

const InstalmentAmountCells& OptionOneInstalmentCellsOf(enumStyle30 style);

}  // namespace Quorvan93
