#pragma once
// The readers that turn the contents of an older setup workbook into records and links of a
// statement: the code lists of the sheet "Lists", the accounts of its two link-only cells and
// the named cells of the sheet "BAS Calculation Sheet".

#include <cstdint>
#include <string>

namespace platform::workbook {
class Worksheet;
}
namespace Quorvan93 {
class CData;
}

namespace Migrano {

// Ten empty cells in a row end a list.
inline constexpr int kEmptiesEndingAList = 10;

// Reads the named list into tax codes, payroll categories or accounts linked at the cell. Any
// failure (a name the sheet lacks, an entry that cannot be read) ends the list silently; what
// was read before stays.
void ReadCodeList(const std::string& cell, const std::string& listName,
                  const platform::workbook::Worksheet& sheet, Quorvan93::CData& data);

// Reads the account in one cell (1-based row and column) and links it at a link-only cell;
// failures are silent.
void ExtractLinkForCell(const std::string& cell, std::int32_t column, std::int32_t row,
                        const platform::workbook::Worksheet& sheet, Quorvan93::CData& data);

// Copies a named single cell into the statement cell. A name the sheet lacks, or a value that is
// not text, is an error for the caller.
void ReadNamedValue(const std::string& cell, const std::string& name,
                    const platform::workbook::Worksheet& sheet, Quorvan93::CData& data);

}  // namespace Migrano
