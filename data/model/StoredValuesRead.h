#pragma once
// The statement values (V0 lines) that one backup brings, as it is read. Each value is read by
// the rule of the box it fills, as though the user had typed it there (CellTextOf): an amount
// as an amount is typed, a rate as a rate, a reason code from its cell's list. A line the rule
// refuses (a blank amount among them) gives its cell nothing, and neither does a line that is
// gone. A cell the file does not give is worked out as it would stand had nobody typed into it
// (WorkOutCellsNotGiven): from its links, its formula, the header's figure or the stored 1H
// amounts, or its empty state where none of these makes it; everything built from it follows.
// The GST instalment amount the statement paid at 1A is the one the file's stored amount of the
// statement's own period makes, where the header's figure does not.
// The lines refused are named, by their numbers, in one message that names the file and says
// what each line's cell now holds.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Quorvan93 {

class CData;
class CPersists;
class CValues;

class StoredValuesRead {
public:
    // `amountLimit`: the statement's limit (MAXVALUE); `instalmentOption`: the option whose
    // list T4's codes come from.
    StoredValuesRead(double amountLimit, int instalmentOption)
        : amountLimit_(amountLimit), instalmentOption_(instalmentOption) {}

    // The V0 line `line`, the `number`th line of its file, read into `values`.
    void Read(CValues& values, const std::string& line, std::int64_t number);
    // Whether any line was read or refused.
    bool Any() const { return !given_.empty() || !refused_.empty(); }
    // Whether the line of `cell` (the statement's own spelling) was read.
    bool Gives(const std::string& cell) const { return given_.contains(cell); }
    // Works out every cell the statement uses that was not given: refused, or (`lineGone`,
    // the whole backup read) with no line. `amounts`: the stored 1H amounts the file brought,
    // whose amount of the statement's own period is its 1A as saved, so the GST instalment
    // paid where the file does not give it. Updates must be on.
    enum class Gone : std::uint8_t { Kept, WorkedOut };
    void WorkOutCellsNotGiven(CData& data, Gone gone, const CPersists& amounts) const;
    // Names the lines refused in one message that names the file, each with what its cell of
    // `values` now holds; nothing where none was.
    void ShowRefused(const std::string& fileName, const CValues& values) const;

private:
    struct Refused {
        std::int64_t number = 0;
        std::string line;
        // The statement's own spelling.
        std::string cell;
    };
    double amountLimit_;
    int instalmentOption_;
    std::vector<Refused> refused_;
    std::set<std::string> given_;
    // The refused lines' cells whose show-zero flag the line gave.
    std::set<std::string> flagged_;
};

}  // namespace Quorvan93
