#pragma once
// Our own reader of older setup workbooks (.xls, .xlt: the binary workbook format in a
// compound document), in place of driving a spreadsheet application. It reads what the
// upgrader asks of a workbook and nothing more: worksheets by name, named ranges of cells,
// the cells of a range in the range's own order, and each cell's value, formula cells giving
// the result the spreadsheet stored with them.
//
// Failures are errors, as the spreadsheet application raised them: a file that is not a
// readable workbook, a worksheet or a name that is not there.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Error.h"

namespace platform::workbook {

// The error the spreadsheet application raises for a name it does not know, a file it cannot
// open and a cell outside the sheet ("Application-defined or object-defined error").
inline constexpr long kErrWorkbook = 1004;

// The rows and columns of a worksheet in this format.
inline constexpr std::int32_t kRows = 65536;
inline constexpr std::int32_t kColumns = 256;

struct CellValue {
    enum class Kind { Empty, Text, Number, Boolean, Error };
    Kind kind = Kind::Empty;
    std::string text;   // Text
    double number = 0;  // Number; Boolean as 0 or 1; Error as its code
    // The value as text: numbers by the regional rules, "True" or "False"; an error value
    // (#N/A and its kind) cannot be text and fails with a type mismatch.
    std::string Text() const;
};

// A rectangle of cells, 0-based, first and last included.
struct CellArea {
    std::int32_t firstRow = 0;
    std::int32_t lastRow = 0;
    std::int32_t firstColumn = 0;
    std::int32_t lastColumn = 0;
    std::int32_t Rows() const { return lastRow - firstRow + 1; }
    std::int32_t Columns() const { return lastColumn - firstColumn + 1; }
};

class SheetCells;

class Range {
public:
    Range(std::shared_ptr<const SheetCells> cells, CellArea area)
        : cells_(std::move(cells)), area_(area) {}
    // The number of cells.
    std::int32_t Count() const { return area_.Rows() * area_.Columns(); }
    // Cell `index` from 1 to Count, row by row as the spreadsheet counts them.
    CellValue Cells(std::int32_t index) const;
    const CellArea& Area() const { return area_; }

private:
    std::shared_ptr<const SheetCells> cells_;
    CellArea area_;
};

class Worksheet {
public:
    struct NamedArea {
        std::string name;
        CellArea area;
    };
    Worksheet(std::string name, std::shared_ptr<const SheetCells> cells,
              std::vector<NamedArea> names)
        : name_(std::move(name)), cells_(std::move(cells)), names_(std::move(names)) {}

    const std::string& Name() const { return name_; }
    // The range of a name (any letter case) that refers to an area of this sheet; the sheet's
    // own names come before the workbook's.
    Range GetRange(std::string_view name) const;
    // The cell at a 1-based row and column.
    CellValue Cells(std::int32_t row, std::int32_t column) const;

private:
    std::string name_;
    std::shared_ptr<const SheetCells> cells_;
    std::vector<NamedArea> names_;
};

class Workbook {
public:
    // Reads the whole file; fails with "File not found" (53) when it cannot be read and with
    // kErrWorkbook when it is not a workbook of this format.
    static Workbook Open(const std::string& path);
    // The same from the file's bytes.
    static Workbook FromBytes(std::string_view file);

    // The worksheet of that name (any letter case); "Subscript out of range" (9) when the
    // workbook has none.
    Worksheet Worksheets(std::string_view name) const;
    // Every worksheet's name, in the workbook's order.
    std::vector<std::string> WorksheetNames() const;
    // Every name of the workbook and of its sheets, in the workbook's order.
    std::vector<std::string> Names() const;

    struct Globals;

private:
    explicit Workbook(std::shared_ptr<const Globals> globals) : globals_(std::move(globals)) {}
    std::shared_ptr<const Globals> globals_;
};

}  // namespace platform::workbook
