#include "platform/workbook/SheetCells.h"

#include <array>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/workbook/BiffRecords.h"
#include "platform/workbook/WorkbookGlobals.h"

namespace platform::workbook {

namespace {

constexpr std::uint16_t kWorksheetPart = 0x0010;

std::uint32_t KeyOf(std::int32_t row, std::int32_t column) {
    return static_cast<std::uint32_t>(row) << 8 | static_cast<std::uint32_t>(column);
}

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

using Kept = SheetCells::Kept;

Kept Number(double number) { return {CellValue::Kind::Number, false, 0, number}; }
Kept Boolean(std::uint8_t value) {
    return {CellValue::Kind::Boolean, false, 0, value != 0 ? 1.0 : 0.0};
}
Kept ErrorCode(std::uint8_t code) {
    return {CellValue::Kind::Error, false, 0, static_cast<double>(code)};
}

// The result a formula cell stored: a number, or a text, truth value or error marked by the
// last two bytes being FFFF; a text result itself is in the STRING record that follows
// (`pending` then), and the cell is empty until it comes.
Kept FormulaResult(FieldReader& fields, bool& pending) {
    std::array<std::uint8_t, 8> bytes{};
    for (auto& byte : bytes) byte = fields.U8();
    pending = false;
    if (bytes[6] != 0xFF || bytes[7] != 0xFF) {
        double number = 0;
        std::memcpy(&number, bytes.data(), sizeof number);
        return Number(number);
    }
    switch (bytes[0]) {
        case 0:
            pending = true;
            return {};
        case 1:
            return Boolean(bytes[2]);
        case 2:
            return ErrorCode(bytes[2]);
        default:
            return {};
    }
}

}  // namespace

SheetCells::SheetCells(std::shared_ptr<const Workbook::Globals> globals, std::size_t offset)
    : globals_(std::move(globals)) {
    BiffRecordWalk walk(globals_->stream, offset);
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
            Read(next);
        } catch (const TruncatedRecord&) {
            // A record cut short adds nothing.
            awaitingText_.reset();
        }
    }
}

void SheetCells::Read(const BiffRecord& next) {
    if (StandsBetweenFormulaAndText(next.type)) return;
    const auto awaitingText = std::exchange(awaitingText_, std::nullopt);
    FieldReader fields(next);
    switch (next.type) {
        case record::kLabelSst: {
            const Place place = ReadPlace(fields);
            const std::uint32_t index = fields.U32();
            if (index < globals_->sharedStrings.size())
                Put(place, {CellValue::Kind::Text, true, index, 0});
            break;
        }
        case record::kLabel: {
            const Place place = ReadPlace(fields);
            PutText(place, fields.LongString());
            break;
        }
        case record::kNumber: {
            const Place place = ReadPlace(fields);
            Put(place, Number(fields.F64()));
            break;
        }
        case record::kRk: {
            const Place place = ReadPlace(fields);
            Put(place, Number(RkValue(fields.U32())));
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
                Put({row, first + static_cast<std::int32_t>(i)}, Number(RkValue(fields.U32())));
            }
            break;
        }
        case record::kBoolErr: {
            // A typed truth value or error: the value byte, then whether it is an error.
            const Place place = ReadPlace(fields);
            const std::uint8_t value = fields.U8();
            Put(place, fields.U8() == 0 ? Boolean(value) : ErrorCode(value));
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
            if (awaitingText) PutText(*awaitingText, fields.LongString());
            break;
        default:
            break;
    }
}

void SheetCells::PutText(Place place, std::string text) {
    if (place.column >= kColumns) return;
    ownTexts_.push_back(std::move(text));
    Put(place, {CellValue::Kind::Text, false, static_cast<std::uint32_t>(ownTexts_.size() - 1), 0});
}

void SheetCells::Put(Place place, Kept value) {
    if (place.column >= kColumns) return;
    cells_[KeyOf(place.row, place.column)] = value;
}

CellValue SheetCells::At(std::int32_t row, std::int32_t column) const {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return {};
    const auto found = cells_.find(KeyOf(row, column));
    if (found == cells_.end()) return {};
    const Kept& kept = found->second;
    if (kept.kind != CellValue::Kind::Text) return {kept.kind, {}, kept.number};
    return {kept.kind, kept.shared ? globals_->sharedStrings[kept.text] : ownTexts_[kept.text], 0};
}

}  // namespace platform::workbook
