#pragma once
// Which total's show-zero flag follows a cell's flag, and from which cells that total's flag is
// built. A zero reported at a cell must show in the totals it flows into, down to 9.

#include <string>
#include <vector>

#include "data/cells/CellIds.h"
#include "data/model/Enums.h"

namespace Quorvan93 {

struct ShowZeroTotal {
    std::string target;
    // The cells whose flags, taken together, give the target's flag.
    std::vector<std::string> inputs;
};

// The total built from the cell on a statement of this form type; nullptr for a cell that no
// total is built from (G24, W1, T4, F4, 7Z, 9 and any other text).
const ShowZeroTotal* ShowZeroTotalOf(const std::string& cell, enumStyle30 style);

// The same total with its cells as ids, for the show-zero setter that walks it on every let.
struct ShowZeroCells {
    CellId target;
    std::vector<CellId> inputs;
};
const ShowZeroCells* ShowZeroCellsOf(CellId cell, enumStyle30 style);

}  // namespace Quorvan93
