#include "platform/Blanks.h"

#include "platform/Regional.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace platform {

namespace {

// U+2800, the braille pattern without dots, is neither White_Space nor a default ignorable, yet
// it draws as an empty cell and is the well-known way of giving a name that looks empty; a
// statement's box has no use for braille, so it is a blank here.
constexpr char32_t kBrailleBlank = U'\u2800';

// The character the UTF-8 text starts with and its length in bytes; a byte that begins no
// valid character is a character of its own that shows something (U+FFFD).
struct Decoded {
    char32_t character;
    std::size_t bytes;
};

Decoded First(std::string_view text) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t i = 0;
    UChar32 c = 0;
    U8_NEXT(s, i, length, c);
    return {c < 0 ? U'\uFFFD' : static_cast<char32_t>(c), static_cast<std::size_t>(i)};
}

Decoded Last(std::string_view text) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
    auto i = static_cast<std::int32_t>(text.size());
    UChar32 c = 0;
    U8_PREV(s, 0, i, c);
    return {c < 0 ? U'\uFFFD' : static_cast<char32_t>(c),
            text.size() - static_cast<std::size_t>(i)};
}

}  // namespace

bool ShowsNothing(char32_t character) {
    const auto c = static_cast<UChar32>(character);
    return u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) != 0 ||
           u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0 ||
           character == kBrailleBlank;
}

bool BreaksTheLine(char32_t character) {
    if (character == U'\t') return true;
    switch (u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK)) {
        case U_LB_MANDATORY_BREAK:
        case U_LB_CARRIAGE_RETURN:
        case U_LB_LINE_FEED:
        case U_LB_NEXT_LINE:
            return true;
        default:
            return false;
    }
}

bool BreaksTheLine(std::string_view text) {
    while (!text.empty()) {
        const Decoded first = First(text);
        if (BreaksTheLine(first.character)) return true;
        text.remove_prefix(first.bytes);
    }
    return false;
}

std::string_view WithoutPastedBlanks(std::string_view text) {
    while (!text.empty()) {
        const Decoded first = First(text);
        if (!ShowsNothing(first.character)) break;
        text.remove_prefix(first.bytes);
    }
    while (!text.empty()) {
        const Decoded last = Last(text);
        if (!ShowsNothing(last.character)) break;
        text.remove_suffix(last.bytes);
    }
    return text;
}

std::string WithPlainSpaces(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    while (!text.empty()) {
        const Decoded first = First(text);
        if (ShowsNothing(first.character) && !BreaksTheLine(first.character))
            plain += ' ';
        else
            plain.append(text.substr(0, first.bytes));
        text.remove_prefix(first.bytes);
    }
    return plain;
}

}  // namespace platform
