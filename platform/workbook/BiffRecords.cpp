/*
 * Cuts a byte stream into records and reads little-endian fields and strings from them.
 * BiffRecordWalk gathers a record and its CONTINUE records as separate parts, which are views into
 * the stream and must not outlive it; FieldReader then moves one position through those parts. Its
 * reads go through Byte, which crosses part borders and throws TruncatedRecord at the end, so the
 * larger readers need no length checks of their own.
 */
#include "platform/workbook/BiffRecords.h"

#include <cstring>

#include "platform/workbook/Utf16.h"

namespace platform::workbook {

namespace {

constexpr std::size_t kHeaderSize = 4;

// The caller makes sure both bytes are present. The bytes 34 12 (hex) give 0x1234.
std::uint16_t LittleEndian16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// Flags of a string: its characters take two bytes each; formatting runs follow them;
// extension data follows them.
constexpr std::uint8_t kWideChars = 0x01;
constexpr std::uint8_t kHasExtension = 0x04;
constexpr std::uint8_t kHasRuns = 0x08;

}  // namespace

bool BiffRecordWalk::ReadHeader(std::uint16_t& type, std::string_view& data) {
    // The offset is tested first because the unsigned subtraction would wrap for an offset past
    // the end.
    if (offset_ > stream_.size() || stream_.size() - offset_ < kHeaderSize) return false;
    type = LittleEndian16(stream_, offset_);
    const std::size_t length = LittleEndian16(stream_, offset_ + 2);
    if (stream_.size() - offset_ - kHeaderSize < length) return false;
    data = stream_.substr(offset_ + kHeaderSize, length);
    return true;
}

bool BiffRecordWalk::Next(BiffRecord& next) {
    std::uint16_t type = 0;
    std::string_view data;
    if (!ReadHeader(type, data)) return false;
    offset_ += kHeaderSize + data.size();
    next.type = type;
    next.parts.assign(1, data);
    // The offset moves only past CONTINUE records; a header of another type is read again by the
    // following call.
    while (ReadHeader(type, data) && type == record::kContinue) {
        next.parts.push_back(data);
        offset_ += kHeaderSize + data.size();
    }
    return true;
}

std::uint8_t FieldReader::Byte() {
    // A loop, since a part may be empty.
    while (part_ < parts_.size() && offset_ >= parts_[part_].size()) {
        ++part_;
        offset_ = 0;
    }
    if (part_ >= parts_.size()) throw TruncatedRecord();
    return static_cast<std::uint8_t>(parts_[part_][offset_++]);
}

std::uint8_t FieldReader::U8() { return Byte(); }

std::uint16_t FieldReader::U16() {
    // Read in its own statement: C++ does not fix which operand of | is evaluated first.
    const std::uint16_t low = Byte();
    return static_cast<std::uint16_t>(low | Byte() << 8);
}

std::uint32_t FieldReader::U32() {
    const std::uint32_t low = U16();
    return low | static_cast<std::uint32_t>(U16()) << 16;
}

double FieldReader::F64() {
    std::uint64_t bits = U32();
    bits |= static_cast<std::uint64_t>(U32()) << 32;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void FieldReader::Skip(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) Byte();
}

bool FieldReader::AtEnd() const {
    for (std::size_t p = part_; p < parts_.size(); ++p)
        if ((p == part_ ? offset_ : 0) < parts_[p].size()) return false;
    return true;
}

std::string FieldReader::Characters(std::size_t chars, std::uint8_t flags) {
    std::u16string units;
    for (std::size_t i = 0; i < chars; ++i) {
        // A part ends here: the rest of the characters say their width anew.
        if (i > 0 && part_ < parts_.size() && offset_ >= parts_[part_].size()) {
            // Stepped over here and not in Byte, which would hand out the new flags byte as a
            // character.
            ++part_;
            offset_ = 0;
            flags = Byte();
        }
        // A narrow character is the low byte of its UTF-16 unit: 0xE9 becomes U+00E9.
        units.push_back((flags & kWideChars) != 0 ? static_cast<char16_t>(U16())
                                                  : static_cast<char16_t>(Byte()));
    }
    return Utf16ToUtf8(units);
}

std::string FieldReader::StringWithFlags(std::size_t chars) {
    const std::uint8_t flags = Byte();
    // Both counts stand before the characters, but what they count follows them, four bytes for
    // each run: 3 runs skip 12 bytes.
    const std::size_t runs = (flags & kHasRuns) != 0 ? U16() : 0;
    const std::size_t extension = (flags & kHasExtension) != 0 ? U32() : 0;
    std::string text = Characters(chars, flags);
    Skip(runs * 4);
    Skip(extension);
    return text;
}

std::string FieldReader::LongString() { return StringWithFlags(U16()); }
std::string FieldReader::ShortString() { return StringWithFlags(U8()); }

}  // namespace platform::workbook
