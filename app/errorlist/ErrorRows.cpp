/*
 * Keeps the error list's rows in order by inserting each at its place, and finds the field a
 * finding leads to by its type.
 */
#include "app/errorlist/ErrorRows.h"

#include <algorithm>
#include <utility>

#include "data/cells/Findings.h"

namespace Quorvan {

void ErrorRows::Add(ErrorRow row) {
    // The search needs rows_ sorted already: rows enter only here, and an erase keeps the order.
    const auto place = std::upper_bound(rows_.begin(), rows_.end(), row);
    rows_.insert(place, std::move(row));
}

bool ErrorRows::Remove(const std::string& cell, const std::string& message) {
    const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const ErrorRow& row) {
        return row.cell == cell && row.message == message;
    });
    if (found == rows_.end()) return false;
    rows_.erase(found);
    return true;
}

std::optional<std::string> FieldOfFinding(const std::string& type, const std::string& cell) {
    // The type is compared as the decimal text the row shows.
    for (const Quorvan93::Finding& row : Quorvan93::FindingRows())
        if (type == std::to_string(static_cast<int>(row.type))) return row.leadsTo.FieldFor(cell);
    // A type with no row in the table, blank text included, ends here.
    return std::nullopt;
}

}  // namespace Quorvan
