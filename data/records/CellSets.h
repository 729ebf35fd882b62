#pragma once
// Whether a cell name is one of a fixed set of cells: the link lists and the link rules decide
// much by the cell.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/cells/CellIds.h"

namespace Quorvan93 {

inline bool IsOneOf(std::string_view cell, std::initializer_list<std::string_view> cells) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// A fixed set of statement cells, made by the compiler from their names and asked by the
// cell's id: the tax codes answer by the cell for every link of a list each time its total is
// asked, and comparing a name with each name of a set costs more than the answer itself. A
// name is in the set only when spelled exactly as one of its cells, as IsOneOf compares.
class CellSet {
public:
    constexpr CellSet(std::initializer_list<std::string_view> cells) {
        for (const auto cell : cells) {
            const std::size_t index = IndexOfName(cell);
            bits_[index / 64] |= std::uint64_t{1} << (index % 64);
        }
    }

    bool Has(std::string_view cell) const {
        const auto id = CellIdOf(cell);
        return id && Has(*id);
    }
    bool Has(CellId id) const {
        const std::size_t index = IndexOf(id);
        return (bits_[index / 64] >> (index % 64) & 1) != 0;
    }

private:
    // A name that is no cell stops the compiler where a set is made as a constant.
    static constexpr std::size_t IndexOfName(std::string_view cell) {
        for (std::size_t i = 0; i < kCellNames.size(); ++i)
            if (kCellNames[i] == cell) return i;
        throw std::invalid_argument("not a statement cell");
    }

    std::array<std::uint64_t, (kCellCount + 63) / 64> bits_{};
};

}  // namespace Quorvan93
