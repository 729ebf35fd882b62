// The checks after one cell's value or show-zero flag changed: only those whose outcome
// depends on that cell. The whole-statement run follows later, after cell 9 is recomputed.
#include <array>
#include <vector>

#include "data/cells/CErrors.h"
#include "data/cells/CellIds.h"

namespace Quorvan93 {

namespace {

// The rows each cell's change runs, in table order, by the cell's id; the last entry holds the
// rows a name that is no cell's own spelling runs. Made once: this runs for every show-zero let
// up to 9.
const std::vector<const Finding*>& RowsTriggeredBy(std::optional<CellId> id) {
    static const auto byCell = [] {
        std::array<std::vector<const Finding*>, kCellCount + 1> rows;
        for (const Finding& row : FindingRows()) {
            for (std::size_t i = 0; i < kCellCount; ++i)
                if (row.triggers.Has(static_cast<CellId>(i))) rows[i].push_back(&row);
            if (row.otherNamesTrigger) rows[kCellCount].push_back(&row);
        }
        return rows;
    }();
    return byCell[id ? IndexOf(*id) : kCellCount];
}

}  // namespace

void CErrors::CheckCell(const std::string& cell) { CheckCell(cell, CellIdOf(cell)); }

void CErrors::CheckCell(const std::string& cell, std::optional<CellId> id) {
    // A name is compared in its own spelling only: any other text, another letter case
    // included, runs the rows that other names trigger (the size and sign checks).
    CheckedCell changed(cell, id);
    for (const Finding* row : RowsTriggeredBy(id)) Run(*row, &changed);
}

}  // namespace Quorvan93
