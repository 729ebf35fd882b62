#pragma once
// What the workbook's first part (its globals) holds for the reader: the worksheets and where
// their parts begin, the shared strings, and the names with the areas they refer to.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/workbook/Workbook.h"

namespace platform::workbook {

struct SheetEntry {
    std::string name;
    std::size_t offset = 0;
};

struct DefinedName {
    std::string name;
    // The sheet whose own name it is (index into the worksheets); none for a workbook name.
    std::optional<std::size_t> scope;
    // The sheet and area it refers to; none when it refers to anything but one area of one
    // sheet of this workbook.
    std::optional<std::size_t> sheet;
    CellArea area;
};

struct Workbook::Globals {
    std::string stream;
    std::vector<SheetEntry> sheets;
    std::vector<std::string> sharedStrings;
    std::vector<DefinedName> names;
};

// Reads the globals of a workbook stream; kErrWorkbook when the stream is no workbook of this
// format (or an encrypted one).
void ReadGlobals(Workbook::Globals& globals);

}  // namespace platform::workbook
