#pragma once
// The rows of the error list as the grid shows them: one per finding, kept in order of cell,
// message, type and section, each compared as case-sensitive text (so the type "10" comes
// before "2"), and which statement field a finding's row leads to.

#include <optional>
#include <string>
#include <vector>

namespace Quorvan {

struct ErrorRow {
    std::string cell;
    std::string message;
    std::string type;  // the finding type as decimal text
    std::string section;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted <=>
    auto operator<=>(const ErrorRow&) const = default;
};

class ErrorRows {
public:
    // Puts the row in its sorted place, after any equal row.
    void Add(ErrorRow row);
    // Removes the first row with this cell and message (type and section are not compared);
    // false when there is none.
    bool Remove(const std::string& cell, const std::string& message);
    void Clear() { rows_.clear(); }

    int Count() const { return static_cast<int>(rows_.size()); }
    const ErrorRow& operator[](int index) const { return rows_[static_cast<size_t>(index)]; }

private:
    std::vector<ErrorRow> rows_;
};

// The field that Display brings into view for a finding of this type (decimal text) on this
// cell, as the findings table's row for the type says; none for a type whose finding concerns
// no single field.
std::optional<std::string> FieldOfFinding(const std::string& type, const std::string& cell);

}  // namespace Quorvan
