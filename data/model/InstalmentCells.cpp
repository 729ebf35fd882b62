/*
 * Maps a form type to its option 1 cells; no form type gets the quarterly ones.
 */
#include "data/model/InstalmentCells.h"

#include "data/model/FormTypes.h"

namespace Quorvan93 {

const InstalmentAmountCells& OptionOneInstalmentCellsOf(enumStyle30 style) {
    return PaysPAYGInstalmentAnnually(style) ? kAnnualOptionOneCells : kQuarterlyOptionOneCells;
}

}  // namespace Quorvan93
