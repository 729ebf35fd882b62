#include "platform/workbook/WorkbookGlobals.h"

#include "platform/workbook/BiffRecords.h"

namespace platform::workbook {

namespace {

constexpr std::uint16_t kBiff8 = 0x0600;
constexpr std::uint16_t kGlobalsPart = 0x0005;
constexpr std::uint8_t kWorksheetKind = 0;
// A name's flag for the built-in names (print area and the like), whose name is a code.
constexpr std::uint16_t kBuiltInName = 0x0020;
// The tokens of a name that refers to one cell or one area of a sheet, without their class
// bits (0x3A, 0x5A and 0x7A are the same reference in three classes).
constexpr std::uint8_t kRef3d = 0x1A;
constexpr std::uint8_t kArea3d = 0x1B;
constexpr std::uint8_t kTokenClassMask = 0x9F;
// Column fields carry the relative-reference flags in their upper bits.
constexpr std::uint16_t kColumnMask = 0x3FFF;

struct SheetReference {
    std::uint16_t book = 0;
    std::uint16_t firstSheet = 0;
    std::uint16_t lastSheet = 0;
};

// What a NAME record refers to, before the sheet references are known.
struct RawName {
    DefinedName name;
    std::optional<std::uint16_t> reference;
};

struct GlobalsReading {
    Workbook::Globals& globals;
    std::vector<bool> ownBooks;  // per SUPBOOK: whether it is this workbook
    std::vector<SheetReference> references;
    std::vector<RawName> names;
};

void CheckBof(const BiffRecord& bof) {
    FieldReader fields(bof);
    if (fields.U16() != kBiff8 || fields.U16() != kGlobalsPart) throw Error(kErrWorkbook);
}

void ReadBoundSheet(GlobalsReading& reading, FieldReader& fields) {
    const std::size_t offset = fields.U32();
    fields.Skip(1);
    const std::uint8_t kind = fields.U8();
    std::string name = fields.ShortString();
    // Charts and macro sheets keep their place in the numbering that names use.
    reading.globals.sheets.push_back({kind == kWorksheetKind ? std::move(name) : "", offset});
}

void ReadSupBook(GlobalsReading& reading, FieldReader& fields) {
    // Counted first, so that a record cut short keeps the numbering of the others.
    reading.ownBooks.push_back(false);
    fields.U16();
    // This workbook's own entry: the sheet count, then the bytes 01 04.
    reading.ownBooks.back() = fields.U16() == 0x0401 && fields.AtEnd();
}

void ReadExternSheet(GlobalsReading& reading, FieldReader& fields) {
    const std::size_t count = fields.U16();
    for (std::size_t i = 0; i < count; ++i) {
        SheetReference reference;
        reference.book = fields.U16();
        reference.firstSheet = fields.U16();
        reference.lastSheet = fields.U16();
        reading.references.push_back(reference);
    }
}

void ReadSharedStrings(GlobalsReading& reading, FieldReader& fields) {
    fields.U32();
    const std::size_t count = fields.U32();
    auto& strings = reading.globals.sharedStrings;
    // The count is not trusted for a reservation; the strings present end the list.
    for (std::size_t i = 0; i < count && !fields.AtEnd(); ++i)
        strings.push_back(fields.LongString());
}

void ReadName(GlobalsReading& reading, FieldReader& fields) {
    const std::uint16_t flags = fields.U16();
    fields.Skip(1);
    const std::size_t chars = fields.U8();
    const std::size_t formulaSize = fields.U16();
    fields.Skip(2);
    const std::size_t scope = fields.U16();
    fields.Skip(4);
    if ((flags & kBuiltInName) != 0) return;
    RawName raw;
    raw.name.name = fields.Characters(chars, fields.U8());
    if (scope != 0) raw.name.scope = scope - 1;
    const std::uint8_t token = fields.U8() & kTokenClassMask;
    if (token == kRef3d && formulaSize == 7) {
        raw.reference = fields.U16();
        raw.name.area.firstRow = raw.name.area.lastRow = fields.U16();
        raw.name.area.firstColumn = raw.name.area.lastColumn = fields.U16() & kColumnMask;
    } else if (token == kArea3d && formulaSize == 11) {
        raw.reference = fields.U16();
        raw.name.area.firstRow = fields.U16();
        raw.name.area.lastRow = fields.U16();
        raw.name.area.firstColumn = fields.U16() & kColumnMask;
        raw.name.area.lastColumn = fields.U16() & kColumnMask;
    }
    reading.names.push_back(std::move(raw));
}

// The sheet a name refers to, when it is one sheet of this workbook and the area lies on it.
std::optional<std::size_t> ResolveSheet(const GlobalsReading& reading, const RawName& raw) {
    if (!raw.reference || *raw.reference >= reading.references.size()) return std::nullopt;
    const SheetReference& reference = reading.references[*raw.reference];
    if (reference.book >= reading.ownBooks.size() || !reading.ownBooks[reference.book])
        return std::nullopt;
    if (reference.firstSheet != reference.lastSheet ||
        reference.firstSheet >= reading.globals.sheets.size())
        return std::nullopt;
    const CellArea& area = raw.name.area;
    if (area.firstRow > area.lastRow || area.firstColumn > area.lastColumn ||
        area.lastColumn >= kColumns)
        return std::nullopt;
    return reference.firstSheet;
}

void ReadRecord(GlobalsReading& reading, const BiffRecord& next) {
    FieldReader fields(next);
    switch (next.type) {
        case record::kBoundSheet:
            ReadBoundSheet(reading, fields);
            break;
        case record::kSupBook:
            ReadSupBook(reading, fields);
            break;
        case record::kExternSheet:
            ReadExternSheet(reading, fields);
            break;
        case record::kSst:
            ReadSharedStrings(reading, fields);
            break;
        case record::kName:
            ReadName(reading, fields);
            break;
        case record::kFilePass:
            // Encrypted: nothing after this record can be read.
            throw Error(kErrWorkbook);
        default:
            break;
    }
}

}  // namespace

void ReadGlobals(Workbook::Globals& globals) {
    GlobalsReading reading{globals, {}, {}, {}};
    BiffRecordWalk walk(globals.stream);
    BiffRecord next;
    if (!walk.Next(next) || next.type != record::kBof) throw Error(kErrWorkbook);
    try {
        CheckBof(next);
    } catch (const TruncatedRecord&) {
        throw Error(kErrWorkbook);
    }
    while (walk.Next(next) && next.type != record::kEof) {
        try {
            ReadRecord(reading, next);
        } catch (const TruncatedRecord&) {
            // A record cut short adds nothing; the shared strings read before the cut stay.
        }
    }
    for (auto& raw : reading.names) {
        raw.name.sheet = ResolveSheet(reading, raw);
        globals.names.push_back(std::move(raw.name));
    }
}

}  // namespace platform::workbook
