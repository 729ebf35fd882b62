#include "platform/workbook/SheetCells.h"

#include <array>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/workbook/BiffRecords.h"

namespace platform::workbook {

namespace {

constexpr std::uint16_t kWorksheetPart = 0x0010;

std::uint32_t KeyOf(std::int32_t row, std::int32_t column) {
    return static_cast<std::uint32_t>(row) << 8 | static_cast<std::uint32_t>(column);
}

const CellValue kEmpty;

CellValue TextValue(std::string text) { return {CellValue::Kind::Text, std::move(text), 0}; }
CellValue NumberValue(double number) { return {CellValue::Kind::Number, {}, number}; }

// A number packed in 30 bits: a whole number or the upper bits of a double, either of them
// possibly a hundred times the value.
double RkValue(std::uint32_t rk) {
    double value = 0;
    if ((rk & 0x2) != 0) {
        value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        const std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 0x1) != 0 ? value / 100 : value;
}

SheetCells::Place ReadPlace(FieldReader& fields) {
    const std::int32_t row = fields.U16();
    const std::int32_t column = fields.U16();
    fields.Skip(2);  // the cell's format
    return {row, column};
}

void CheckWorksheetBof(const BiffRecord& bof) {
    if (bof.type != record::kBof) throw Error(kErrWorkbook);
    FieldReader fields(bof);
    try {
        fields.Skip(2);
        if (fields.U16() != kWorksheetPart) throw Error(kErrWorkbook);
    } catch (const TruncatedRecord&) {
        throw Error(kErrWorkbook);
    }
}

bool StandsBetweenFormulaAndText(std::uint16_t type) {
    return type == record::kSharedFormula || type == record::kArray || type == record::kTable;
}

// The result a formula cell stored: a number, or a text, truth value or error marked by the
// last two bytes being FFFF; a text result itself is in the STRING record that follows
// (`pending` then).
CellValue FormulaResult(FieldReader& fields, bool& pending) {
    std::array<std::uint8_t, 8> bytes{};
    for (auto& byte : bytes) byte = fields.U8();
    pending = false;
    if (bytes[6] != 0xFF || bytes[7] != 0xFF) {
        double number = 0;
        std::memcpy(&number, bytes.data(), sizeof number);
        return NumberValue(number);
    }
    switch (bytes[0]) {
        case 0:
            pending = true;
            return TextValue("");
        case 1:
            return {CellValue::Kind::Boolean, {}, bytes[2] != 0 ? 1.0 : 0.0};
        case 2:
            return {CellValue::Kind::Error, {}, static_cast<double>(bytes[2])};
        default:
            return TextValue("");
    }
}

}  // namespace

SheetCells::SheetCells(std::string_view stream, std::size_t offset,
                       const std::vector<std::string>& sharedStrings) {
    BiffRecordWalk walk(stream, offset);
    BiffRecord next;
    if (!walk.Next(next)) throw Error(kErrWorkbook);
    CheckWorksheetBof(next);
    // Charts and other parts inside the sheet's part have BOF and EOF records of their own.
    int depth = 1;
    while (depth > 0 && walk.Next(next)) {
        if (next.type == record::kBof) ++depth;
        if (next.type == record::kEof) --depth;
        if (depth != 1) continue;
        try {
            Read(next, sharedStrings);
        } catch (const TruncatedRecord&) {
            // A record cut short adds nothing.
            awaitingText_.reset();
        }
    }
}

void SheetCells::Read(const BiffRecord& next, const std::vector<std::string>& sharedStrings) {
    if (StandsBetweenFormulaAndText(next.type)) return;
    const auto awaitingText = std::exchange(awaitingText_, std::nullopt);
    FieldReader fields(next);
    switch (next.type) {
        case record::kLabelSst: {
            const Place place = ReadPlace(fields);
            const std::uint32_t index = fields.U32();
            if (index < sharedStrings.size()) Put(place, TextValue(sharedStrings[index]));
            break;
        }
        case record::kLabel: {
            const Place place = ReadPlace(fields);
            Put(place, TextValue(fields.LongString()));
            break;
        }
        case record::kNumber: {
            const Place place = ReadPlace(fields);
            Put(place, NumberValue(fields.F64()));
            break;
        }
        case record::kRk: {
            const Place place = ReadPlace(fields);
            Put(place, NumberValue(RkValue(fields.U32())));
            break;
        }
        case record::kMulRk: {
            // Row, first column, then (format, RK) pairs, then the last column.
            const std::int32_t row = fields.U16();
            const std::int32_t first = fields.U16();
            const std::size_t size = next.data().size();
            const std::size_t count = size >= 6 ? (size - 6) / 6 : 0;
            for (std::size_t i = 0; i < count; ++i) {
                fields.Skip(2);
                Put({row, first + static_cast<std::int32_t>(i)},
                    NumberValue(RkValue(fields.U32())));
            }
            break;
        }
        case record::kFormula: {
            const Place place = ReadPlace(fields);
            bool textFollows = false;
            Put(place, FormulaResult(fields, textFollows));
            if (textFollows) awaitingText_ = place;
            break;
        }
        case record::kString:
            if (awaitingText) Put(*awaitingText, TextValue(fields.LongString()));
            break;
        default:
            break;
    }
}

void SheetCells::Put(Place place, CellValue value) {
    if (place.column >= kColumns) return;
    cells_[KeyOf(place.row, place.column)] = std::move(value);
}

const CellValue& SheetCells::At(std::int32_t row, std::int32_t column) const {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return kEmpty;
    const auto found = cells_.find(KeyOf(row, column));
    return found == cells_.end() ? kEmpty : found->second;
}

}  // namespace platform::workbook
