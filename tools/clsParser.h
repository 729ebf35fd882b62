#pragma once
// Splits a text at a delimiter into 1-based fields and hands them back as text, number or
// truth value. Every record line of the data, backup and setup files is read through it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Canvora93 {

class clsParser {
public:
    // Splits `strBuffer` at every `strDelimiter` and answers the number of fields. A leading
    // delimiter opens no field; an empty delimiter leaves the whole text as one field.
    std::int32_t Initialize(std::string_view strBuffer, std::string_view strDelimiter);
    // The same, but the fields view `strBuffer` itself rather than a copy of it: for a reader
    // that is done with a line's fields before the line goes.
    std::int32_t InitializeView(std::string_view strBuffer, std::string_view strDelimiter);
    // InitializeView at a TAB, the delimiter of every record line: the readers split each line
    // of a file here, in one pass without the checks a delimiter of any length needs.
    std::int32_t InitializeViewAtTab(std::string_view strBuffer);
    // Field `intpos`; an empty text beyond the last field.
    std::string GetString(std::int32_t intpos) const;
    // The same field as a view into the text (the parser's own copy, or the text viewed),
    // valid until the next Initialize and while the text viewed stands: for a field that is only
    // compared, looked up or converted. The readers ask for several fields of every line: a field
    // the text has is answered here, without a call.
    std::string_view FieldView(std::int32_t intpos) const {
        if (HasField(intpos)) return FieldAt(intpos);
        return FieldViewOutside(intpos);
    }
    // The field read as a number (locale-aware); 0 when it is empty.
    double GetNumber(std::int32_t intpos) const;
    // The field read as a truth value; False when it is empty.
    bool GetBoolean(std::int32_t intpos) const;
    // The buffer with every delimiter removed.
    std::string GetExclusive() const;
    // Fields iStart to iEnd (-1: the first, the last), each followed by `ReplaceChar`.
    std::string GetReplace(const std::string& ReplaceChar, std::int32_t iStart = -1,
                           std::int32_t iEnd = -1) const;
    // Fails (subscript out of range) before the first Initialize.
    std::int32_t GetCount() const;

private:
    bool HasField(std::int32_t intpos) const { return intpos >= 1 && intpos < count_; }
    // Field `intpos`, which HasField.
    std::string_view FieldAt(std::int32_t intpos) const {
        const std::int32_t begin =
            positions_[intpos - 1] + static_cast<std::int32_t>(delimiter_.size());
        const std::int32_t end = positions_[intpos];
        if (end <= begin) return {};
        return Text().substr(static_cast<size_t>(begin - 1), static_cast<size_t>(end - begin));
    }
    std::string_view Text() const { return ownsText_ ? std::string_view(buffer_) : viewed_; }
    // Finds the delimiters in Text.
    std::int32_t Split(std::string_view strDelimiter);
    // Split at a delimiter of one byte, the readers' TAB among them: found many bytes at a time.
    std::int32_t SplitAtByte(std::string_view text, char byte);
    std::string_view Field(std::int32_t intpos) const;
    // FieldView of a field the text does not have: empty, or the error box.
    std::string_view FieldViewOutside(std::int32_t intpos) const;

    // Element 0 is the position just before the first field, element k the 1-based position
    // of the k-th delimiter, the last the buffer's length plus the delimiter's. Only the first
    // count_ elements are the text's (none before the first Initialize); the rest is room.
    std::vector<std::int32_t> positions_;
    std::int32_t count_ = 0;
    // The text split: the parser's own copy, or one it views (InitializeView).
    std::string buffer_;
    std::string_view viewed_;
    bool ownsText_ = true;
    std::string delimiter_;
};

}  // namespace Canvora93
