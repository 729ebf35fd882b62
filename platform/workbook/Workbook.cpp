/*
 * Turns a file's bytes into a workbook whose sheets are parsed on request. Open reads the file up
 * to a size limit and hands the bytes to FromBytes, which takes out the workbook stream and reads
 * the globals from it. Worksheets then parses one sheet's cells from that same stream, and ranges
 * look their values up in them. Globals and cells are held by shared pointers, so a Worksheet or
 * Range stays usable after the Workbook is gone.
 */
#include "platform/workbook/Workbook.h"

#include <unistd.h>

#include <cerrno>
#include <iterator>

#include "platform/FileErrors.h"
#include "platform/Regional.h"
#include "platform/workbook/CompoundDocument.h"
#include "platform/workbook/SheetCells.h"
#include "platform/workbook/WorkbookGlobals.h"

namespace platform::workbook {

namespace {

// A file larger than the largest stream read, with room for its container, is no setup
// workbook; it is not read into memory.
constexpr std::size_t kMaxFileSize = 2 * kMaxStreamSize;

Error NotAWorkbook() { return Error(kErrWorkbook, "The file is not a workbook that can be read"); }

}  // namespace

std::string CellValue::Text() const {
    switch (kind) {
        case Kind::Empty:
            return "";
        case Kind::Text:
            return text;
        case Kind::Number:
            return DoubleToText(number);
        case Kind::Boolean:
            return BoolToText(number != 0);
        case Kind::Error:
            break;
    }
    throw Error(kErrTypeMismatch);
}

CellValue Range::Cells(std::int32_t index) const {
    if (index < 1 || index > Count()) throw Error(kErrSubscript);
    const std::int32_t offset = index - 1;
    // In an area three columns wide, index 5 gives offset 4: one row down and one column right of
    // the first cell.
    return cells_->At(area_.firstRow + offset / area_.Columns(),
                      area_.firstColumn + offset % area_.Columns());
}

Range Worksheet::GetRange(std::string_view name) const {
    for (const auto& named : names_)
        if (EqualsNoCase(named.name, name)) return Range(cells_, named.area);
    throw Error(kErrWorkbook, "The sheet has no range named " + std::string(name));
}

CellValue Worksheet::Cells(std::int32_t row, std::int32_t column) const {
    // Checked here because At answers a place outside the sheet with an empty value, not an error.
    if (row < 1 || row > kRows || column < 1 || column > kColumns) throw Error(kErrWorkbook);
    return cells_->At(row - 1, column - 1);
}

Workbook Workbook::Open(const std::string& path) {
    // Opened as every file to read is, never waiting on a named pipe or a device; the bytes are
    // handed to the container reader, which never opens the file itself.
    FileRefusal refusal;
    const int fd = OpenToRead(path, refusal);
    if (fd < 0) throw CannotRead(path, refusal);
    std::string bytes;
    char buffer[65536];
    ssize_t got = 0;
    // An interrupted read is tried again. The size check ends the loop at most one buffer past the
    // limit, enough to tell that the file is too large.
    do {
        got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) bytes.append(buffer, static_cast<std::size_t>(got));
    } while ((got > 0 || (got < 0 && errno == EINTR)) && bytes.size() <= kMaxFileSize);
    ::close(fd);
    if (got < 0) throw Error(kErrDeviceIO, Error::StandardDescription(kErrDeviceIO) + ": " + path);
    if (bytes.size() > kMaxFileSize) throw NotAWorkbook();
    return FromBytes(bytes);
}

Workbook Workbook::FromBytes(std::string_view file) {
    auto stream = WorkbookStream(file);
    if (!stream) throw NotAWorkbook();
    auto globals = std::make_shared<Globals>();
    // The stream must be in place before ReadGlobals walks it, and it stays there for the sheets
    // parsed later.
    globals->stream = std::move(*stream);
    try {
        ReadGlobals(*globals);
    } catch (const Error&) {
        throw NotAWorkbook();
    }
    return Workbook(std::move(globals));
}

Worksheet Workbook::Worksheets(std::string_view name) const {
    const auto& sheets = globals_->sheets;
    for (std::size_t index = 0; index < sheets.size(); ++index) {
        // Charts and macro sheets are kept with an empty name; skipping them here, not removing
        // them, keeps `index` equal to the sheet numbers in the defined names.
        if (sheets[index].name.empty() || !EqualsNoCase(sheets[index].name, name)) continue;
        auto cells = std::make_shared<const SheetCells>(globals_, sheets[index].offset);
        // The sheet's own names first, then the workbook's, each only where it refers here.
        std::vector<Worksheet::NamedArea> names;
        // GetRange takes the first match, so this order lets a sheet's own name hide a workbook
        // name spelled the same.
        for (const bool own : {true, false})
            for (const auto& defined : globals_->names)
                if (defined.sheet == index && (own ? defined.scope == index : !defined.scope))
                    names.push_back({defined.name, defined.area});
        return Worksheet(sheets[index].name, std::move(cells), std::move(names));
    }
    throw Error(kErrSubscript);
}

std::vector<std::string> Workbook::WorksheetNames() const {
    std::vector<std::string> names;
    for (const auto& sheet : globals_->sheets)
        if (!sheet.name.empty()) names.push_back(sheet.name);
    return names;
}

std::vector<std::string> Workbook::Names() const {
    std::vector<std::string> names;
    // Names that resolve to no sheet are listed too, though GetRange finds them on none.
    for (const auto& defined : globals_->names) names.push_back(defined.name);
    return names;
}

}  // namespace platform::workbook
