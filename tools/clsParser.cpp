#include "tools/clsParser.h"

#include "platform/Error.h"
#include "platform/ErrorBox.h"
#include "platform/Regional.h"

namespace Canvora93 {

using platform::Guarded;

std::int32_t clsParser::Initialize(std::string_view strBuffer, std::string_view strDelimiter) {
    return Guarded("clsParser:Initialize", std::int32_t{0}, [&] {
        buffer_.assign(strBuffer);
        if (delimiter_ != strDelimiter) delimiter_.assign(strDelimiter);
        const auto bufferLength = static_cast<std::int32_t>(buffer_.size());
        const auto delimiterLength = static_cast<std::int32_t>(delimiter_.size());
        positions_.assign(1, 1 - delimiterLength);
        // An empty delimiter is found everywhere; it splits nothing.
        if (delimiterLength > 0 && bufferLength >= delimiterLength) {
            // Every record line is split at a single TAB into short fields: one character is
            // looked for byte by byte, which costs less than a search call per field.
            const auto find = [&](size_t from) {
                if (delimiterLength > 1) return buffer_.find(delimiter_, from);
                const char delimiter = delimiter_.front();
                for (size_t at = from; at < buffer_.size(); ++at)
                    if (buffer_[at] == delimiter) return at;
                return std::string::npos;
            };
            for (size_t found = find(0); found != std::string::npos;
                 found = find(found + static_cast<size_t>(delimiterLength))) {
                // A leading delimiter opens no field.
                if (found == 0)
                    positions_[0] = 1;
                else
                    positions_.push_back(static_cast<std::int32_t>(found) + 1);
            }
        }
        const auto fields = static_cast<std::int32_t>(positions_.size());
        // Without a delimiter the one field must still end after the last character.
        positions_.push_back(delimiterLength + bufferLength + (delimiterLength == 0 ? 1 : 0));
        return fields;
    });
}

std::string_view clsParser::Field(std::int32_t intpos) const {
    if (positions_.empty()) throw platform::Error(platform::kErrSubscript);
    if (intpos >= static_cast<std::int32_t>(positions_.size())) return {};
    if (intpos < 1) throw platform::Error(platform::kErrSubscript);
    const std::int32_t begin =
        positions_[intpos - 1] + static_cast<std::int32_t>(delimiter_.size());
    const std::int32_t end = positions_[intpos];
    if (end <= begin) return {};
    return std::string_view(buffer_).substr(static_cast<size_t>(begin - 1),
                                            static_cast<size_t>(end - begin));
}

std::string clsParser::GetString(std::int32_t intpos) const {
    return Guarded("clsParser:GetString", std::string{},
                   [&] { return std::string(Field(intpos)); });
}

// A failure is the failure of GetString, which the view stands in for.
std::string_view clsParser::FieldView(std::int32_t intpos) const {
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
