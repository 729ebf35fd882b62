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

// A fixed set of statement cells, made by the compiler from their names (a name that is no
// cell does not compile) and asked by the cell's id: the tax codes ask it by the cell for every
// link of a list each time a total is asked. A name is in the set only when spelled exactly as
// one of its cells.
class CellSet {
public:
    consteval CellSet(std::initializer_list<std::string_view> cells) {
        for (const auto cell : cells) Insert(IndexOfName(cell));
    }

    bool Has(std::string_view cell) const {
        const auto id = CellIdOf(cell);
        return id && Has(*id);
    }
    bool Has(CellId id) const {
        const std::size_t index = IndexOf(id);
        return (bits_[index / 64] >> (index % 64) & 1) != 0;
    }

    // The cells of the set in the form's order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < kCellCount; ++i)
            if (Has(static_cast<CellId>(i))) names.push_back(CellName(static_cast<CellId>(i)));
        return names;
    }

    // Every cell of the statement.
    static consteval CellSet Every() {
        CellSet every;
        for (std::size_t i = 0; i < kCellCount; ++i) every.Insert(i);
        return every;
    }

private:
    consteval CellSet() = default;
    constexpr void Insert(std::size_t index) {
        bits_[index / 64] |= std::uint64_t{1} << (index % 64);
    }
    static constexpr std::size_t IndexOfName(std::string_view cell) {
        for (std::size_t i = 0; i < kCellNames.size(); ++i)
            if (kCellNames[i] == cell) return i;
        throw std::invalid_argument("not a statement cell");
    }

    std::array<std::uint64_t, (kCellCount + 63) / 64> bits_{};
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

// The cells the statement computes from others.
inline constexpr CellSet kTotalCells = {"1A",  "1B",  "2A",  "2B",  "4",   "5A", "6A",
                                        "8A",  "8B",  "9",   "G5",  "G6",  "G8", "G9",
                                        "G12", "G16", "G17", "G19", "G20", "W5", "T11"};

// The cells that hold a rate, and those that hold a reason code rather than an amount.
inline constexpr CellSet kRateCells = {"T2", "T3"};
inline constexpr CellSet kReasonCodeCells = {"T4", "F4", "G24"};

// The linkable cells on the two sides of the GST worksheet, and the same with the FBT
// worksheet's GST cells that go with each side.
inline constexpr CellSet kGSTSalesCells = {"G1", "G2", "G3", "G4"};
inline constexpr CellSet kGSTPurchaseCells = {"G10", "G11", "G13", "G14", "G15"};
inline constexpr CellSet kCollectedSideCells = {"G1", "G2", "G3", "G4", "1C", "1E"};
inline constexpr CellSet kPaidSideCells = {"G10", "G11", "G13", "G14", "G15", "1D"};

// The amounts withheld, which together make label 4.
inline constexpr CellSet kWithheldAmountCells = {"W2", "W3", "W4"};

}  // namespace Quorvan93
