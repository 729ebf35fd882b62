#include "data/cells/ShowZeroTotals.h"

#include <array>
#include <optional>
#include <unordered_map>

#include "data/cells/CellGroups.h"

namespace Quorvan93 {

namespace {

struct ShowZeroRow {
    std::vector<std::string> cells;
    ShowZeroTotal total;
};

// The cells that lead to a total, and the cells whose flags give the total's flag.
ShowZeroRow Row(CellId total, CellSet cells, CellSet inputs) {
    return {cells.Names(), {CellName(total), inputs.Names()}};
}

// A total whose inputs each set its flag.
ShowZeroRow Row(CellId total, CellSet inputs) { return Row(total, inputs, inputs); }

const std::vector<ShowZeroRow>& Rows() {
    static const std::vector<ShowZeroRow> rows = {
        Row(CellId::G6, kDifferenceG6.Terms()),
        Row(CellId::G5, kTermsOfG5),
        Row(CellId::G8, kTermsOfG8),
        Row(CellId::G9, kInputsOfG9),
        Row(CellId::Box1A, kInputsOf1A),
        Row(CellId::G12, kTermsOfG12),
        Row(CellId::G17, kDifferenceG17.Terms()),
        Row(CellId::G16, kTermsOfG16),
        Row(CellId::G19, kTermsOfG19),
        Row(CellId::G20, kInputsOfG20),
        Row(CellId::Box1B, kInputsOf1B),
        Row(CellId::W5, kTermsOf4AndW5),
        Row(CellId::Box4, kInputsOf4),
        // The annual form's option 1 amounts count the reason code of their variation, which has
        // no row of its own.
        Row(CellId::Box5A, kAnnualOptionOneCells.Cells(),
            kAnnualOptionOneCells.Cells().With({"T4"})),
        Row(CellId::Box5A, kQuarterlyOptionOneCells.Cells()),
        Row(CellId::Box5A, CellSet::Of(kInstalmentOnIncome)),
        Row(CellId::Box6A, kInputsOf6A),
        Row(CellId::Box2A, kTermsOf2A),
        Row(CellId::Box2B, kTermsOf2B),
        Row(CellId::Box8A, kTermsOf8A),
        Row(CellId::Box8B, kTermsOf8B),
        Row(CellId::Box9, kDifference9.Terms()),
    };
    return rows;
}

}  // namespace

const ShowZeroTotal* ShowZeroTotalOf(const std::string& cell, enumStyle30 style) {
    // On form B the instalment income and rate lead straight to 5A: T11 there adds up only the
    // income and the varied rate.
    static constexpr CellSet kIncomeAndRate = kInputsOfT11.Without({"T3"});
    static constexpr CellSet kIncomeAndVariedRate = kInputsOfT11.Without({"T2"});
    static const ShowZeroTotal instalmentTotal = Row(kInstalmentOnIncome, kInputsOfT11).total;
    static const ShowZeroTotal formBIncome =
        Row(CellId::Box5A, kIncomeAndRate, kIncomeAndRate.With(CellSet::Of(kInstalmentOnIncome)))
            .total;
    static const ShowZeroTotal formBRate = Row(kInstalmentOnIncome, kIncomeAndVariedRate).total;
    if (kInputsOfT11.Has(cell)) {
        if (style != enS30_B) return &instalmentTotal;
        return kIncomeAndRate.Has(cell) ? &formBIncome : &formBRate;
    }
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
