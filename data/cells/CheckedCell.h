#pragma once
// A cell a statement check asks about, with its id when the name is the cell's own spelling:
// the statement is then asked by id, without finding the name again for every question.

#include <cstdint>
#include <optional>
#include <string>

#include "data/cells/CellIds.h"
#include "data/cells/CheckedStatement.h"

namespace Quorvan93 {

struct CheckedCell {
    explicit CheckedCell(const std::string& cell) : name(cell), id(CellIdOf(cell)) {}
    CheckedCell(const std::string& cell, std::optional<CellId> cellId) : name(cell), id(cellId) {}

    const std::string& name;
    std::optional<CellId> id;
    // What the size and sign checks read of the cell, with the count of the error list's
    // announcements it was read at: both checks read it once while no handler ran between.
    CheckedStatement::CellAmount amount;
    std::optional<std::uint64_t> amountReadAt;
};

}  // namespace Quorvan93
