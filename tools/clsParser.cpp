#include "tools/clsParser.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include "platform/Error.h"
#include "platform/ErrorBox.h"
#include "platform/Regional.h"

namespace Canvora93 {

using platform::Guarded;

namespace {

// Calls `found` with the position of every `byte` in `text` from `from` on, in order. Record
// lines are split at single TABs into short fields, a few dozen bytes a line: the bytes are
// compared sixteen at a time, or eight in a shorter line, each TAB found without a search call
// of its own, and the end of a line is taken in the sixteen or eight bytes that end it, those
// looked at already masked off, rather than one byte at a time.
template <class Found>
void ForEachByte(std::string_view text, std::size_t from, char byte, Found&& found) {
    std::size_t i = from;
    const std::size_t size = text.size();
#if defined(__SSE2__) || defined(_M_X64)
    constexpr std::size_t kStep = 16;
    const __m128i pattern = _mm_set1_epi8(byte);
    const auto equalAt = [&](std::size_t at) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, pattern)));
    };
    const auto report = [&](std::size_t at, unsigned equal) {
        for (; equal != 0; equal &= equal - 1)
            found(at + static_cast<std::size_t>(std::countr_zero(equal)));
    };
    if (size >= kStep) {
        for (; i + kStep <= size; i += kStep) report(i, equalAt(i));
        const std::size_t last = size - kStep;
        if (i < size) report(last, equalAt(last) >> (i - last) << (i - last));
        return;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
        const std::uint64_t pattern8 = 0x0101010101010101 * static_cast<unsigned char>(byte);
        // The high bit of exactly each byte of the eight at `at` that equals `byte`.
        const auto equalAt8 = [&](std::size_t at) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + at, sizeof word);
            const std::uint64_t x = word ^ pattern8;
            return ~(((x & kLow7) + kLow7) | x | kLow7);
        };
        const auto report8 = [&](std::size_t at, std::uint64_t equal) {
            for (; equal != 0; equal &= equal - 1)
                found(at + static_cast<std::size_t>(std::countr_zero(equal) / 8));
        };
        if (size >= 8) {
            for (; i + 8 <= size; i += 8) report8(i, equalAt8(i));
            const std::size_t last = size - 8;
            if (i < size) report8(last, equalAt8(last) >> (8 * (i - last)) << (8 * (i - last)));
            return;
        }
    }
    for (; i < size; ++i)
        if (text[i] == byte) found(i);
}

// Whether the two texts are the same, compared a character at a time: the delimiter and a line's
// first characters are short, and a comparison call would cost more than the comparing.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace

std::int32_t clsParser::Initialize(std::string_view strBuffer, std::string_view strDelimiter) {
    return Guarded("clsParser:Initialize", std::int32_t{0}, [&] {
        buffer_.assign(strBuffer);
        viewed_ = {};
        ownsText_ = true;
        return Split(strDelimiter);
    });
}

std::int32_t clsParser::InitializeView(std::string_view strBuffer, std::string_view strDelimiter) {
    return Guarded("clsParser:Initialize", std::int32_t{0}, [&] {
        viewed_ = strBuffer;
        ownsText_ = false;
        return Split(strDelimiter);
    });
}

std::int32_t clsParser::InitializeViewAtTab(std::string_view strBuffer) {
    return Guarded("clsParser:Initialize", std::int32_t{0}, [&] {
        viewed_ = strBuffer;
        ownsText_ = false;
        if (!SameText(delimiter_, "\t")) delimiter_.assign("\t");
        return SplitAtByte(strBuffer, '\t');
    });
}

std::int32_t clsParser::Split(std::string_view strDelimiter) {
    const std::string_view text = Text();
    if (!SameText(delimiter_, strDelimiter)) delimiter_.assign(strDelimiter);
    if (delimiter_.size() == 1) return SplitAtByte(text, delimiter_.front());
    const auto bufferLength = static_cast<std::int32_t>(text.size());
    const auto delimiterLength = static_cast<std::int32_t>(delimiter_.size());
    positions_.assign(1, 1 - delimiterLength);
    // A leading delimiter opens no field; an empty delimiter is found everywhere and splits
    // nothing.
    std::size_t from = 0;
    if (delimiterLength > 0 && text.starts_with(delimiter_)) {
        positions_[0] = 1;
        from = delimiter_.size();
    }
    if (delimiterLength > 1) {
        for (std::size_t found = text.find(delimiter_, from); found != std::string_view::npos;
             found = text.find(delimiter_, found + delimiter_.size()))
            positions_.push_back(static_cast<std::int32_t>(found) + 1);
    }
    const auto fields = static_cast<std::int32_t>(positions_.size());
    // Without a delimiter the one field must still end after the last character.
    positions_.push_back(delimiterLength + bufferLength + (delimiterLength == 0 ? 1 : 0));
    count_ = fields + 1;
    return fields;
}

std::int32_t clsParser::SplitAtByte(std::string_view text, char byte) {
    // Room for a delimiter at every byte and the two ends, so that no delimiter found asks for
    // room: a parser reused line after line keeps the room of its longest line.
    if (positions_.size() < text.size() + 2) positions_.resize(text.size() + 2);
    std::int32_t* next = positions_.data();
    // A leading delimiter opens no field.
    const bool leading = !text.empty() && text.front() == byte;
    *next++ = leading ? 1 : 0;
    ForEachByte(text, leading ? 1 : 0, byte,
                [&](std::size_t found) { *next++ = static_cast<std::int32_t>(found) + 1; });
    const auto fields = static_cast<std::int32_t>(next - positions_.data());
    *next = static_cast<std::int32_t>(text.size()) + 1;
    count_ = fields + 1;
    return fields;
}

std::string_view clsParser::Field(std::int32_t intpos) const {
    if (count_ == 0) throw platform::Error(platform::kErrSubscript);
    if (intpos >= count_) return {};
    if (intpos < 1) throw platform::Error(platform::kErrSubscript);
    return FieldAt(intpos);
}

std::string clsParser::GetString(std::int32_t intpos) const {
    return Guarded("clsParser:GetString", std::string{},
                   [&] { return std::string(Field(intpos)); });
}

// A failure is the failure of GetString, which the view stands in for.
std::string_view clsParser::FieldViewOutside(std::int32_t intpos) const {
    return Guarded("clsParser:GetString", std::string_view{}, [&] { return Field(intpos); });
}

double clsParser::GetNumber(std::int32_t intpos) const {
    return Guarded("clsParser:GetNumber", 0.0, [&] {
        const std::string_view field = Field(intpos);
        return field.empty() ? 0.0 : platform::TextToDouble(field);
    });
}

bool clsParser::GetBoolean(std::int32_t intpos) const {
    return Guarded("clsParser:GetBoolean", false, [&] {
        const std::string_view field = Field(intpos);
        return !field.empty() && platform::TextToBool(field);
    });
}

std::string clsParser::GetExclusive() const {
    std::string joined;
    Guarded("clsParser:GetExclusive", [&] {
        const std::int32_t count = GetCount();
        for (std::int32_t i = 1; i <= count; ++i) joined += Field(i);
    });
    return joined;
}

std::string clsParser::GetReplace(const std::string& ReplaceChar, std::int32_t iStart,
                                  std::int32_t iEnd) const {
    std::string joined;
    Guarded("clsParser:GetReplace", [&] {
        const std::int32_t count = GetCount();
        const std::int32_t first = iStart == -1 ? 1 : iStart;
        const std::int32_t last = (iEnd == -1 || iEnd > count) ? count : iEnd;
        for (std::int32_t i = first; i <= last; ++i) joined.append(Field(i)).append(ReplaceChar);
    });
    return joined;
}

std::int32_t clsParser::GetCount() const {
    if (count_ == 0) throw platform::Error(platform::kErrSubscript);
    return count_ - 1;
}

}  // namespace Canvora93
