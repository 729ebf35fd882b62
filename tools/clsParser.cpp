#include "tools/clsParser.h"

#include <bit>
#include <cstring>

#include "platform/Error.h"
#include "platform/ErrorBox.h"
#include "platform/Regional.h"

namespace Canvora93 {

using platform::Guarded;

namespace {

// Calls `found` with the position of every `byte` in `text`, in order. Record lines are split at
// single TABs into short fields: the bytes are looked at eight at a time, each TAB found without
// a search call of its own.
template <class Found>
void ForEachByte(std::string_view text, char byte, Found&& found) {
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
        const std::uint64_t pattern = 0x0101010101010101 * static_cast<unsigned char>(byte);
        for (; i + 8 <= text.size(); i += 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, sizeof word);
            const std::uint64_t x = word ^ pattern;
            // The high bit of exactly each byte of `x` that is 0: the bytes equal to `byte`.
            std::uint64_t equal = ~(((x & kLow7) + kLow7) | x | kLow7);
            for (; equal != 0; equal &= equal - 1)
                found(i + static_cast<std::size_t>(std::countr_zero(equal) / 8));
        }
    }
    for (; i < text.size(); ++i)
        if (text[i] == byte) found(i);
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

std::int32_t clsParser::Split(std::string_view strDelimiter) {
    const std::string_view text = Text();
    if (delimiter_ != strDelimiter) delimiter_.assign(strDelimiter);
    const auto bufferLength = static_cast<std::int32_t>(text.size());
    const auto delimiterLength = static_cast<std::int32_t>(delimiter_.size());
    positions_.assign(1, 1 - delimiterLength);
    // A leading delimiter opens no field.
    const auto add = [&](size_t found) {
        if (found == 0)
            positions_[0] = 1;
        else
            positions_.push_back(static_cast<std::int32_t>(found) + 1);
    };
    // An empty delimiter is found everywhere; it splits nothing.
    if (delimiterLength == 1) {
        ForEachByte(text, delimiter_.front(), add);
    } else if (delimiterLength > 1) {
        for (size_t found = text.find(delimiter_); found != std::string_view::npos;
             found = text.find(delimiter_, found + delimiter_.size()))
            add(found);
    }
    const auto fields = static_cast<std::int32_t>(positions_.size());
    // Without a delimiter the one field must still end after the last character.
    positions_.push_back(delimiterLength + bufferLength + (delimiterLength == 0 ? 1 : 0));
    return fields;
}

std::string_view clsParser::Field(std::int32_t intpos) const {
    if (positions_.empty()) throw platform::Error(platform::kErrSubscript);
    if (intpos >= static_cast<std::int32_t>(positions_.size())) return {};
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
    if (positions_.empty()) throw platform::Error(platform::kErrSubscript);
    return static_cast<std::int32_t>(positions_.size()) - 1;
}

}  // namespace Canvora93
