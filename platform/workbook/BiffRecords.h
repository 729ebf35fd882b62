#pragma once
// The record layer of the binary workbook format: a stream of records, each a type, a length
// and its data, with CONTINUE records carrying what did not fit. Every read is checked against
// the bytes present: a record that claims more than the stream holds ends the walk.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::workbook {

// Raised where a record's data runs out before a field it should hold; the caller drops the
// record (or the part of the workbook it belongs to).
struct TruncatedRecord : std::runtime_error {
    TruncatedRecord() : std::runtime_error("truncated workbook record") {}
};

namespace record {
inline constexpr std::uint16_t kFormula = 0x0006;
inline constexpr std::uint16_t kEof = 0x000A;
inline constexpr std::uint16_t kExternSheet = 0x0017;
inline constexpr std::uint16_t kName = 0x0018;
inline constexpr std::uint16_t kFilePass = 0x002F;
inline constexpr std::uint16_t kContinue = 0x003C;
inline constexpr std::uint16_t kBoundSheet = 0x0085;
inline constexpr std::uint16_t kMulRk = 0x00BD;
inline constexpr std::uint16_t kSst = 0x00FC;
inline constexpr std::uint16_t kLabelSst = 0x00FD;
inline constexpr std::uint16_t kSupBook = 0x01AE;
inline constexpr std::uint16_t kNumber = 0x0203;
inline constexpr std::uint16_t kLabel = 0x0204;
inline constexpr std::uint16_t kBoolErr = 0x0205;
inline constexpr std::uint16_t kString = 0x0207;
inline constexpr std::uint16_t kRk = 0x027E;
inline constexpr std::uint16_t kBof = 0x0809;
// Shared, array and table formulas: they may stand between a formula and its text result.
inline constexpr std::uint16_t kArray = 0x0221;
inline constexpr std::uint16_t kTable = 0x0236;
inline constexpr std::uint16_t kSharedFormula = 0x04BC;
}  // namespace record

// One record with the data of the CONTINUE records that follow it, each part kept apart:
// strings that run over into a CONTINUE record restart their character width there.
struct BiffRecord {
    std::uint16_t type = 0;
    std::vector<std::string_view> parts;
    std::string_view data() const { return parts.front(); }
};

// Walks the records from an offset of the stream.
class BiffRecordWalk {
public:
    explicit BiffRecordWalk(std::string_view stream, std::size_t offset = 0)
        : stream_(stream), offset_(offset) {}
    // The next record; false at the end of the stream or where a record runs past it.
    bool Next(BiffRecord& next);

private:
    bool ReadHeader(std::uint16_t& type, std::string_view& data);

    std::string_view stream_;
    std::size_t offset_;
};

// Little-endian fields read one after another across the parts of a record; a read past the
// last part raises TruncatedRecord.
class FieldReader {
public:
    // Reads the record's parts, which must outlive the reader.
    explicit FieldReader(const BiffRecord& record) : parts_(record.parts) {}
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    double F64();
    void Skip(std::size_t count);
    // A string of `chars` characters whose width flags were just read: its characters may run
    // on into the next part, which then begins with a flags byte of its own.
    std::string Characters(std::size_t chars, std::uint8_t flags);
    // A string with a 16-bit (shared strings, labels) or 8-bit (sheet names) character count,
    // its flags, and the formatting runs and extension data it may carry (skipped).
    std::string LongString();
    std::string ShortString();
    bool AtEnd() const;

private:
    std::uint8_t Byte();
    std::string StringWithFlags(std::size_t chars);

    const std::vector<std::string_view>& parts_;
    std::size_t part_ = 0;
    std::size_t offset_ = 0;
};

}  // namespace platform::workbook
