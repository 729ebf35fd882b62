#pragma once
// Whether a cell name is one of a fixed set of cells: the link lists and the link rules decide
// much by the cell.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Quorvan93 {

inline bool IsOneOf(const std::string& cell, std::initializer_list<std::string_view> cells) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace Quorvan93
