#pragma once
// The statement values (V0 lines) that one backup brings, as it is read. An amount is the whole
// dollars, the cents cut off, of the figure its text writes (StoredAmountOf): a spreadsheet
// that saved the backup again writes 17,950 as 1.795E+4, and that is 17,950 here as it is in
// the backup's stored 1H amounts. A line whose amount writes no figure (a text that is no
// number, or one past the largest figure a cell holds) is refused: its cell keeps the 0 the
// read began with, and the lines refused are named, by their numbers, in one message that
// names the file. The totals built from a refused cell still hold the figures the backup
// stored, worked out from what the cell held then: they are worked out again from what was
// read (WorkOutTotalsAgain), so that the statement agrees with itself.

#include <cstdint>
#include <string>
#include <vector>

#include "data/model/RefusedLines.h"

namespace Quorvan93 {

class CValues;
class RecalcStatement;

class StoredValuesRead {
public:
    // The V0 line `line`, the `number`th line of its file, read into `values`.
    void Read(CValues& values, const std::string& line, std::int64_t number);
    // Names the lines refused in one message that names the file; nothing where none was.
    void ShowRefused(const std::string& fileName) const;
    // Works out again every total that depends on a refused cell, and a refused total itself,
    // from the cells as they were read; nothing where no line was refused. Updates must be on.
    void WorkOutTotalsAgain(RecalcStatement& statement) const;

private:
    RefusedLines refused_;
    // The cells of the refused lines, in the file's order, by the statement's own spelling.
    std::vector<std::string> refusedCells_;
};

}  // namespace Quorvan93
