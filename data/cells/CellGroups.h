#pragma once
// The statement's cells by the groups the form and its rules give them: the section a cell
// belongs to, the cells that take links, the totals, the rates and reason codes, the two sides
// of the GST worksheet. One way to ask whether a cell is in a group: `Has`; `Names` walks a
// group's cells in the form's order, so that the windows place and dispatch on these groups
// rather than on their own lists of names.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/cells/CellIds.h"

namespace Quorvan93 {

namespace cellgroups {

// The index of a cell named in a group; a name that is no cell does not compile.
constexpr std::size_t IndexOfName(std::string_view cell) {
    for (std::size_t i = 0; i < kCellNames.size(); ++i)
        if (kCellNames[i] == cell) return i;
    throw std::invalid_argument("not a statement cell");
}

}  // namespace cellgroups

// A fixed set of statement cells, made by the compiler from their names (a name that is no
// cell does not compile) and asked by the cell's id: the tax codes ask it by the cell for every
// link of a list each time a total is asked. A name is in the set only when spelled exactly as
// one of its cells.
class CellSet {
public:
    consteval CellSet(std::initializer_list<std::string_view> cells) {
        for (const auto cell : cells) Insert(cellgroups::IndexOfName(cell));
    }

    // The empty set.
    constexpr CellSet() = default;

    // This set with the cells of another added, or taken away.
    consteval CellSet With(CellSet other) const {
        CellSet joined = *this;
        for (std::size_t i = 0; i < bits_.size(); ++i) joined.bits_[i] |= other.bits_[i];
        return joined;
    }
    consteval CellSet Without(CellSet other) const {
        CellSet rest = *this;
        for (std::size_t i = 0; i < bits_.size(); ++i) rest.bits_[i] &= ~other.bits_[i];
        return rest;
    }

    bool Has(std::string_view cell) const {
        const auto id = CellIdOf(cell);
        return id && Has(*id);
    }
    constexpr bool Has(CellId id) const {
        const auto index = static_cast<std::size_t>(id);
        return (bits_[index / 64] >> (index % 64) & 1) != 0;
    }
    constexpr bool IsEmpty() const {
        for (const auto bits : bits_)
            if (bits != 0) return false;
        return true;
    }

    // The cells of the set in the form's order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < kCellCount; ++i)
            if (Has(static_cast<CellId>(i))) names.push_back(CellName(static_cast<CellId>(i)));
        return names;
    }

    // The set of one cell.
    static consteval CellSet Of(CellId cell) {
        CellSet one;
        one.Insert(static_cast<std::size_t>(cell));
        return one;
    }

    // Every cell of the statement.
    static consteval CellSet Every() {
        CellSet every;
        for (std::size_t i = 0; i < kCellCount; ++i) every.Insert(i);
        return every;
    }

private:
    friend class CellList;
    constexpr void Insert(std::size_t index) {
        bits_[index / 64] |= std::uint64_t{1} << (index % 64);
    }
    std::array<std::uint64_t, (kCellCount + 63) / 64> bits_{};
};

// Cells in an order of their own, for a group whose order decides the order of what is done
// with its cells (the findings a check adds in one run). Made by the compiler from the names, or
// from a set in the form's order.
class CellList {
public:
    constexpr CellList() = default;
    consteval CellList(std::initializer_list<std::string_view> cells) {
        for (const auto cell : cells)
            ids_[count_++] = static_cast<CellId>(cellgroups::IndexOfName(cell));
    }
    consteval CellList(CellSet cells) {
        for (std::size_t i = 0; i < kCellCount; ++i)
            if (cells.Has(static_cast<CellId>(i))) ids_[count_++] = static_cast<CellId>(i);
    }

    const CellId* begin() const { return ids_.data(); }
    const CellId* end() const { return ids_.data() + count_; }
    bool empty() const { return count_ == 0; }
    constexpr CellId front() const { return ids_[0]; }
    constexpr CellId back() const { return ids_[count_ - 1]; }
    // The same cells as a set.
    consteval CellSet Set() const {
        CellSet set;
        for (std::size_t i = 0; i < count_; ++i) set.Insert(static_cast<std::size_t>(ids_[i]));
        return set;
    }

private:
    std::array<CellId, kCellCount> ids_{};
    std::size_t count_ = 0;
};

// All 65 cells.
inline constexpr CellSet kAllCells = CellSet::Every();

// The cells of each section, by the section header that decides whether they are used ("H2",
// "H3", "H4", "H7"); the summary cells belong to none.
inline constexpr CellSet kGSTSectionCells = {"G1",  "G2",  "G3",  "G4",  "G5",  "G6",  "G7",
                                             "G8",  "G9",  "G10", "G11", "G12", "G13", "G14",
                                             "G15", "G16", "G17", "G18", "G19", "G20", "G21",
                                             "G22", "G23", "G24", "1A",  "1B",  "1H"};
inline constexpr CellSet kWithholdingSectionCells = {"W1", "W2", "W3", "W4", "W5", "4"};
inline constexpr CellSet kInstalmentSectionCells = {"T1", "T2", "T3", "T4",  "T5", "T6",
                                                    "T7", "T8", "T9", "T11", "5A", "5B"};
inline constexpr CellSet kFBTSectionCells = {"F1", "F2", "F3", "F4", "6A",
                                             "6B", "1C", "1D", "1E", "1F"};
inline constexpr CellSet kSummaryCells = {"2A", "2B", "7", "7A", "7C", "7D", "7Z", "8A", "8B", "9"};

// The 32 cells that take links, and those of them whose links only document the value the
// user enters.
inline constexpr CellSet kLinkableCells = {"G1",  "G2",  "G3",  "G4", "G7", "G10", "G11", "G13",
                                           "G14", "G15", "G18", "W1", "W2", "W3",  "W4",  "T1",
                                           "F3",  "1A",  "1C",  "1D", "1E", "1F",  "1H",  "5A",
                                           "5B",  "6A",  "6B",  "7",  "7A", "7C",  "7D",  "7Z"};
inline constexpr CellSet kLinkOnlyCells = {"1F", "1H", "5A", "5B", "6A",
                                           "6B", "7",  "7A", "7C", "7Z"};
// The cells whose link names an account that documents the value (the link dialog's Field
// Link, which lists the accounts by name alone): the link-only cells but 1H, whose value is the
// GST instalments the statement stores, and 1A, which keeps that presentation even where its
// list totals its links.
inline constexpr CellSet kFieldLinkCells = kLinkOnlyCells.Without({"1H"}).With({"1A"});
// The setup cells, whose links make their value: every linkable cell but the link-only ones and
// 1A.
inline constexpr CellSet kSetupCells = kLinkableCells.Without(kLinkOnlyCells).Without({"1A"});

// The cells the statement computes from others.
inline constexpr CellSet kTotalCells = {"1A",  "1B",  "2A",  "2B",  "4",   "5A", "6A",
                                        "8A",  "8B",  "9",   "G5",  "G6",  "G8", "G9",
                                        "G12", "G16", "G17", "G19", "G20", "W5", "T11"};

// The terms of the summary's totals, as the form adds them: 8A the amounts owed to the tax
// office, 8B those it owes (9 is the one less the other). The formulas, the recalculation, the
// show-zero totals and the audit amounts all add these.
inline constexpr CellSet kTermsOf8A = {"2A", "4", "5A", "6A", "7", "7A", "7C"};
inline constexpr CellSet kTermsOf8B = {"2B", "5B", "6B", "7D"};

// The cells that hold a rate, and those that hold a reason code rather than an amount.
inline constexpr CellSet kRateCells = {"T2", "T3"};
inline constexpr CellSet kReasonCodeCells = {"T4", "F4", "G24"};

// The linkable cells on the two sides of the GST worksheet, and the same with the FBT
// worksheet's GST cells that go with each side.
inline constexpr CellSet kGSTSalesCells = {"G1", "G2", "G3", "G4"};
inline constexpr CellSet kGSTPurchaseCells = {"G10", "G11", "G13", "G14", "G15"};
inline constexpr CellSet kCollectedSideCells = {"G1", "G2", "G3", "G4", "1C", "1E"};
inline constexpr CellSet kPaidSideCells = {"G10", "G11", "G13", "G14", "G15", "1D"};

// The linkable cells of the GST worksheet, both sides.
inline constexpr CellSet kGSTWorksheetLinkCells = kGSTSalesCells.With(kGSTPurchaseCells);

// The wine equalisation tax (1C, and 1D refundable) and luxury car tax (1E) cells, which take
// links to tax codes and share one reporting period and one presentation in the reports.
inline constexpr CellSet kWETAndLCTCells = {"1C", "1D", "1E"};

// The cells that take links to GST tax codes: the worksheet's and the wine and luxury car cells.
inline constexpr CellSet kGSTCodeCells = kGSTWorksheetLinkCells.With(kWETAndLCTCells);

// The sales G1 includes that carry no GST, which G5 totals; the purchases, capital and other,
// which G12 totals; and the purchases among them that give no GST credit, which G16 totals.
inline constexpr CellSet kSalesWithoutGSTCells = {"G2", "G3", "G4"};
inline constexpr CellSet kCapitalAndOtherPurchaseCells = {"G10", "G11"};
inline constexpr CellSet kPurchasesWithoutCreditCells = {"G13", "G14", "G15"};

// The cells whose amounts simplified accounting takes a percentage of, sales and purchases.
inline constexpr CellSet kSimplifiedAccountingCells = {"G3", "G14"};

// The two sides of the GST calculation worksheet as the tax codes see them, each with its
// derived cells: G1 to G9 the sales side, G10 to G20 the purchases side.
inline constexpr CellSet kGSTSalesSideCells = {"G1", "G2", "G3", "G4", "G5",
                                               "G6", "G7", "G8", "G9"};
inline constexpr CellSet kGSTPurchasesSideCells = {"G10", "G11", "G12", "G13", "G14", "G15",
                                                   "G16", "G17", "G18", "G19", "G20"};

// The withholding section's amounts W1 to W4, which take links to withholding codes and
// payrolls, and the amounts withheld among them, which together make label 4.
inline constexpr CellSet kWithholdingAmountCells = {"W1", "W2", "W3", "W4"};
inline constexpr CellSet kWithheldAmountCells = {"W2", "W3", "W4"};
// The salary and wages paid (W1) and the amounts withheld from them (W2): the cells that take
// links to payroll categories.
inline constexpr CellSet kSalaryAndWagesCells = {"W1", "W2"};

// The terms of the statement's other sums, as the form adds them: the GST worksheet's G5, G8,
// G12, G16 and G19, the GST amounts 2A and 2B, and the amounts withheld that make both W5 and 4.
// The worksheet's differences take the second cell from the first. The formulas, the
// recalculation, the show-zero totals and the audit amounts all ask these, as they ask the terms
// of 8A and 8B.
inline constexpr CellSet kTermsOfG5 = kSalesWithoutGSTCells;
inline constexpr CellSet kTermsOfG8 = {"G6", "G7"};
inline constexpr CellSet kTermsOfG12 = kCapitalAndOtherPurchaseCells;
inline constexpr CellSet kTermsOfG16 = kPurchasesWithoutCreditCells;
inline constexpr CellSet kTermsOfG19 = {"G17", "G18"};
inline constexpr CellSet kTermsOf2A = {"1A", "1C", "1E"};
inline constexpr CellSet kTermsOf2B = {"1B", "1D", "1F", "1H"};
inline constexpr CellSet kTermsOf4AndW5 = kWithheldAmountCells;

// A total that is one cell less another.
struct CellDifference {
    CellId from;
    CellId less;
    // Both cells, in the form's order.
    consteval CellSet Terms() const { return CellSet::Of(from).With(CellSet::Of(less)); }
};
inline constexpr CellDifference kDifferenceG6 = {CellId::G1, CellId::G5};
inline constexpr CellDifference kDifferenceG17 = {CellId::G12, CellId::G16};
// The net amount at 9: the amounts owed less those credited.
inline constexpr CellDifference kDifference9 = {CellId::Box8A, CellId::Box8B};

// An instalment the tax office gives, with the amounts the user may put beside it, in the form's
// order: first the amount given, last the varied amount paid in its place, and between them the
// estimate the variation rests on where the form asks for one. The amount paid is the varied
// one where it is filled in, else the given one.
struct InstalmentAmountCells {
    CellList amounts;
    constexpr CellId Given() const { return amounts.front(); }
    constexpr CellId Varied() const { return amounts.back(); }
    consteval CellSet Cells() const { return amounts.Set(); }
};
// The GST instalment (G21, the estimated net GST for the year G22, the varied G23) and the FBT
// instalment (F1, the estimated FBT for the year F2, the varied F3).
inline constexpr InstalmentAmountCells kGSTInstalmentAmounts = {{"G21", "G22", "G23"}};
inline constexpr InstalmentAmountCells kFBTInstalmentAmounts = {{"F1", "F2", "F3"}};

// The rows beside the sums: the totals the form works out from other cells other than by adding
// them up, each with the cells it is built from. A change of one of them recomputes the total,
// and a zero shown at one of them shows at it. G9 and G20 are the GST in the worksheet's G8 and
// G19; 1A and 1B carry that GST (1A, where the GST is paid by instalment, the instalment
// instead); 4 is the total withheld at W5; T11 the instalment on the income T1 at the rate T2, or
// the varied rate T3; 5A the PAYG instalment, from option 1's amounts or option 2's T11; 6A the
// FBT instalment. The formulas, the recalculation, the show-zero totals and the audit amounts
// all ask these, as they ask the terms of the sums.
inline constexpr CellSet kInputsOfG9 = {"G8"};
inline constexpr CellSet kInputsOfG20 = {"G19"};
inline constexpr CellSet kInputsOf1A = CellSet{"G9"}.With(kGSTInstalmentAmounts.Cells());
inline constexpr CellSet kInputsOf1B = {"G20"};
inline constexpr CellSet kInputsOf4 = {"W5"};
inline constexpr CellSet kInputsOfT11 = {"T1", "T2", "T3"};
inline constexpr CellId kInstalmentOnIncome = CellId::T11;
inline constexpr CellSet kInputsOf6A = kFBTInstalmentAmounts.Cells();

// Which side of 9 a cell stands on: the amounts owed (8A's terms, with the terms of 2A and 4
// among them, and the worksheet's sales side, which makes 1A) and the amounts credited (8B's
// terms, with those of 2B, the worksheet's purchases side, which makes 1B, and 7Z, whose
// accounts carry the fuel tax credit at 7D). The link set's account amounts and the voucher's
// label lines take their signs from these.
inline constexpr CellSet kOwedSideCells =
    kTermsOf8A.With(kTermsOf2A).With(kTermsOf4AndW5).With(kGSTSalesSideCells);
inline constexpr CellSet kCreditedSideCells =
    kTermsOf8B.With(kTermsOf2B).With(kGSTPurchasesSideCells).With({"7Z"});

// The cells whose links carry amounts to accounts over the statement, in the order the link set
// adds them (1A only where the GST instalment is paid, data/records/CLinks.cpp).
inline constexpr CellList kAccountCells = {
    "G1",  "1C",  "1E",  "W2",  "W3", "W4", "1A", "5A", "6A", "7",  "7A", "7C", "G13",
    "G14", "G15", "G10", "G11", "G2", "G3", "G4", "1D", "1F", "1H", "5B", "6B", "7Z"};

// The cells whose links carry the roundings of their records to accounts (any other list
// answers none), and those of them the statement's rounding of an account adds up: all but the
// wine equalisation tax refund 1D.
inline constexpr CellSet kRoundingCells = {"G1", "1C", "1D", "1E", "G10", "G11", "W2", "W3", "W4"};
inline constexpr CellSet kStatementRoundingCells = kRoundingCells.Without({"1D"});

// The cells that share one rule of whether the form carries them (data/model/FormLayout.cpp):
// the GST worksheet's cells of every method, those of the calculation sheet alone, and the GST
// instalment's; the withholding totals; the instalment amounts of option 2, and those of
// option 1 on the annual and the quarterly statements; the FBT instalment's labels F1 to F4,
// the same with 6A and 6B, and the FBT worksheet's GST; 2A and 2B; 7C and 7D.
inline constexpr CellSet kGSTCellsOfEveryMethod = {"G1", "G2", "G3", "G10", "G11"};
inline constexpr CellSet kGSTCalculationSheetCells = {"G4",  "G5",  "G6",  "G7",  "G8",
                                                      "G9",  "G12", "G13", "G14", "G15",
                                                      "G16", "G17", "G18", "G19", "G20"};
inline constexpr CellSet kGSTInstalmentCells = kGSTInstalmentAmounts.Cells().With({"G24"});
inline constexpr CellSet kWithholdingTotalCells = {"W5", "4"};
inline constexpr CellSet kInstalmentAmountCells = {"T1", "T2", "T11"};
inline constexpr CellSet kAnnualInstalmentCells = {"T5", "T6"};
inline constexpr CellSet kQuarterlyInstalmentCells = {"T7", "T8", "T9"};
inline constexpr CellSet kFBTLabelCells = kFBTInstalmentAmounts.Cells().With({"F4"});
inline constexpr CellSet kFBTCells = kFBTLabelCells.With({"6A", "6B"});
inline constexpr CellSet kFBTWorksheetCells = {"1C", "1D", "1E", "1F"};
inline constexpr CellSet kCells2AAnd2B = {"2A", "2B"};
inline constexpr CellSet kCells7CAnd7D = {"7C", "7D"};

// The PAYG instalment amounts of option 1 on the annual and on the quarterly forms. The form
// type's row says which a form asks for (data/model/InstalmentCells.h).
inline constexpr InstalmentAmountCells kAnnualOptionOneCells = {kAnnualInstalmentCells};
inline constexpr InstalmentAmountCells kQuarterlyOptionOneCells = {kQuarterlyInstalmentCells};

// The instalment amounts the tax office gives: the GST instalment, the PAYG instalment of
// option 1 on the annual and on the quarterly forms, and the FBT instalment.
inline constexpr CellSet kGivenInstalmentCells =
    CellSet::Of(kGSTInstalmentAmounts.Given())
        .With(CellSet::Of(kFBTInstalmentAmounts.Given()))
        .With(CellSet::Of(kAnnualOptionOneCells.Given()))
        .With(CellSet::Of(kQuarterlyOptionOneCells.Given()));

// 5A's row: the PAYG instalment from option 1's amounts, annual or quarterly, or from option 2's
// instalment on income.
inline constexpr CellSet kInputsOf5A = kAnnualOptionOneCells.Cells()
                                           .With(kQuarterlyOptionOneCells.Cells())
                                           .With(CellSet::Of(kInstalmentOnIncome));

// The cells GST option 1 reports after G1 and its question, in the form's order: shown and
// printed whether or not the form has G1's row.
inline constexpr CellList kOptionOneCellsAfterG1 = kGSTCellsOfEveryMethod.Without({"G1"});

// The cells that hold an amount rather than a rate or a reason code.
inline constexpr CellSet kAmountCells = kAllCells.Without(kRateCells).Without(kReasonCodeCells);

// The cells each check of a single cell looks at in the whole-statement run, in the order it
// looks at them (the order of the findings it adds): the size check every cell but the reason
// codes and 7Z, which carries no amount of its own on the form; the sign check the amounts that
// cannot be negative; the blank check the amounts the tax office gives or that must be entered;
// the link check the link-only cells and 1A and 1D, which only ever lose their finding.
inline constexpr CellList kSizeCheckedCells = kAllCells.Without(kReasonCodeCells).Without({"7Z"});
inline constexpr CellList kSignCheckedCells = CellSet{
    "G1",  "G2",  "G3",  "G4",  "G5",  "G6",  "G7",  "G8",  "G9",  "G10", "G11", "G12", "G13",
    "G14", "G15", "G16", "G17", "G18", "G19", "G20", "G21", "G22", "G23", "W1",  "W2",  "W3",
    "W4",  "W5",  "T1",  "T11", "1A",  "1B",  "1C",  "1D",  "1E",  "1F",  "1H",  "2A",  "2B",
    "4",   "5A",  "5B",  "6A",  "6B",  "7",   "7A",  "7C",  "7D",  "8A",  "8B"};
inline constexpr CellList kBlankCheckedCells = {"F1", "T1", "T2", "T5", "T7", "G21"};
inline constexpr CellList kLinkCheckedCells = kLinkOnlyCells.With({"1A", "1D"});

}  // namespace Quorvan93
