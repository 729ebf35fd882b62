// The show-zero flag of a cell and of the totals built from it: a zero that was really
// reported shows as "0", and so do the totals it flows into, down to the net amount at 9.
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"

namespace Quorvan93 {

namespace {

// The total whose flag follows a cell's flag, and the cells whose flags it is built from.
struct ShowZeroTotal {
    const char* target;
    std::vector<const char*> inputs;
};

struct ShowZeroRow {
    std::vector<const char*> cells;
    ShowZeroTotal total;
};

const std::vector<ShowZeroRow>& Rows() {
    static const std::vector<ShowZeroRow> rows = {
        {{"G1", "G5"}, {"G6", {"G1", "G5"}}},
        {{"G2", "G3", "G4"}, {"G5", {"G2", "G3", "G4"}}},
        {{"G6", "G7"}, {"G8", {"G6", "G7"}}},
        {{"G8"}, {"G9", {"G8"}}},
        {{"G9", "G21", "G22", "G23"}, {"1A", {"G9", "G21", "G22", "G23"}}},
        {{"G10", "G11"}, {"G12", {"G10", "G11"}}},
        {{"G12", "G16"}, {"G17", {"G12", "G16"}}},
        {{"G13", "G14", "G15"}, {"G16", {"G13", "G14", "G15"}}},
        {{"G17", "G18"}, {"G19", {"G17", "G18"}}},
        {{"G19"}, {"G20", {"G19"}}},
        {{"G20"}, {"1B", {"G20"}}},
        {{"W2", "W3", "W4"}, {"W5", {"W2", "W3", "W4"}}},
        {{"W5"}, {"4", {"W5"}}},
        {{"T5", "T6"}, {"5A", {"T4", "T5", "T6"}}},
        {{"T7", "T8", "T9"}, {"5A", {"T7", "T8", "T9"}}},
        {{"T11"}, {"5A", {"T11"}}},
        {{"F1", "F2", "F3"}, {"6A", {"F1", "F2", "F3"}}},
        {{"1A", "1C", "1E"}, {"2A", {"1A", "1C", "1E"}}},
        {{"1B", "1D", "1F", "1H"}, {"2B", {"1B", "1D", "1F", "1H"}}},
        {{"2A", "4", "5A", "6A", "7", "7A", "7C"},
         {"8A", {"2A", "4", "5A", "6A", "7", "7A", "7C"}}},
        {{"2B", "5B", "6B", "7D"}, {"8B", {"2B", "5B", "6B", "7D"}}},
        {{"8A", "8B"}, {"9", {"8A", "8B"}}},
    };
    return rows;
}

// The instalment income and rates lead to different totals on form B, which has no T11 of its
// own to add up T1 and T2.
const ShowZeroTotal* InstalmentTotal(const std::string& cell, bool formB) {
    static const ShowZeroTotal ownTotal = {"T11", {"T1", "T2", "T3"}};
    static const ShowZeroTotal formBIncome = {"5A", {"T1", "T2", "T11"}};
    static const ShowZeroTotal formBRate = {"T11", {"T1", "T3"}};
    if (cell == "T1" || cell == "T2") return formB ? &formBIncome : &ownTotal;
    if (cell == "T3") return formB ? &formBRate : &ownTotal;
    return nullptr;
}

const ShowZeroTotal* TotalBuiltFrom(const std::string& cell, const CValues& values) {
    if (cell == "T1" || cell == "T2" || cell == "T3") {
        const CData* data = values.parent();
        return InstalmentTotal(cell, data && data->Style() == enS30_B);
    }
    for (const auto& row : Rows())
        for (const char* name : row.cells)
            if (cell == name) return &row.total;
    return nullptr;
}

}  // namespace

void CValue::AllowZero(bool value) {
    allowZero_ = value;
    if (parent_) parent_->RaiseRefresh(cell_);
    PropagateAllowZero();
    CheckErrors();
}

void CValue::PropagateAllowZero() {
    if (!parent_) return;
    const ShowZeroTotal* total = TotalBuiltFrom(cell_, *parent_);
    if (!total) return;
    // The total's flag is recomputed from all of its inputs, not copied from this cell, and
    // its setter runs even when the flag stays as it was.
    bool shown = false;
    for (const char* input : total->inputs) shown = parent_->Item(input)->AllowZero() || shown;
    parent_->Item(total->target)->AllowZero(shown);
}

}  // namespace Quorvan93
