#include "data/cells/ShowZeroTotals.h"

#include <array>
#include <optional>
#include <unordered_map>

#include "data/cells/CellGroups.h"

namespace Quorvan93 {

namespace {

// The annual form's option 1 amounts, with the reason code of their variation, give 5A's flag.
constexpr CellSet kAnnualInstalmentTo5A = CellSet{"T4"}.With(kAnnualInstalmentCells);

struct ShowZeroRow {
    std::vector<std::string> cells;
    ShowZeroTotal total;
};

// A total whose terms are its inputs: each of them sets its flag.
ShowZeroRow Sum(const char* total, CellSet terms) {
    return {terms.Names(), {total, terms.Names()}};
}

const std::vector<ShowZeroRow>& Rows() {
    static const std::vector<ShowZeroRow> rows = {
        Sum("G6", kDifferenceG6.Terms()),
        Sum("G5", kTermsOfG5),
        Sum("G8", kTermsOfG8),
        {{"G8"}, {"G9", {"G8"}}},
        {{"G9", "G21", "G22", "G23"}, {"1A", {"G9", "G21", "G22", "G23"}}},
        Sum("G12", kTermsOfG12),
        Sum("G17", kDifferenceG17.Terms()),
        Sum("G16", kTermsOfG16),
        Sum("G19", kTermsOfG19),
        {{"G19"}, {"G20", {"G19"}}},
        {{"G20"}, {"1B", {"G20"}}},
        Sum("W5", kTermsOf4AndW5),
        {{"W5"}, {"4", {"W5"}}},
        {kAnnualInstalmentCells.Names(), {"5A", kAnnualInstalmentTo5A.Names()}},
        {{"T7", "T8", "T9"}, {"5A", {"T7", "T8", "T9"}}},
        {{"T11"}, {"5A", {"T11"}}},
        {{"F1", "F2", "F3"}, {"6A", {"F1", "F2", "F3"}}},
        Sum("2A", kTermsOf2A),
        Sum("2B", kTermsOf2B),
        Sum("8A", kTermsOf8A),
        Sum("8B", kTermsOf8B),
        Sum("9", kDifference9.Terms()),
    };
    return rows;
}

}  // namespace

const ShowZeroTotal* ShowZeroTotalOf(const std::string& cell, enumStyle30 style) {
    // On form B the instalment income and rate lead straight to 5A: T11 there adds up only the
    // income and the new varied rate.
    static const ShowZeroTotal instalmentTotal = {"T11", {"T1", "T2", "T3"}};
    static const ShowZeroTotal formBIncome = {"5A", {"T1", "T2", "T11"}};
    static const ShowZeroTotal formBRate = {"T11", {"T1", "T3"}};
    const bool formB = style == enS30_B;
    if (cell == "T1" || cell == "T2") return formB ? &formBIncome : &instalmentTotal;
    if (cell == "T3") return formB ? &formBRate : &instalmentTotal;
    // Every show-zero let asks this, up to 9: the rows are found by name, not by a walk.
    static const auto byCell = [] {
        std::unordered_map<std::string, const ShowZeroTotal*> map;
        for (const auto& row : Rows())
            for (const auto& name : row.cells) map.emplace(name, &row.total);
        return map;
    }();
    const auto found = byCell.find(cell);
    return found == byCell.end() ? nullptr : found->second;
}

const ShowZeroCells* ShowZeroCellsOf(CellId cell, enumStyle30 style) {
    using Table = std::array<std::optional<ShowZeroCells>, kCellCount>;
    // Built from the totals by name, once for form B and once for every other form type: the
    // form type matters only as form B or not.
    auto build = [](enumStyle30 tableStyle) {
        Table table;
        for (std::size_t i = 0; i < kCellCount; ++i) {
            const ShowZeroTotal* total = ShowZeroTotalOf(CellName(CellId(i)), tableStyle);
            if (!total) continue;
            ShowZeroCells cells{*CellIdOf(total->target), {}};
            for (const auto& input : total->inputs) cells.inputs.push_back(*CellIdOf(input));
            table[i] = std::move(cells);
        }
        return table;
    };
    static const Table formB = build(enS30_B);
    static const Table otherForms = build(enS30_A);
    const auto& found = (style == enS30_B ? formB : otherForms)[IndexOf(cell)];
    return found ? &*found : nullptr;
}

}  // namespace Quorvan93
