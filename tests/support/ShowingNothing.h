#pragma once
// Every character that shows nothing, as the tests know them (the program asks Unicode's
// properties): the blanks, TABs and line ends (U+000B, U+000C and U+0085 among them), the
// Unicode space separators, the line and paragraph separators, the zero-width and format
// characters (the direction marks, embeddings and isolates, the invisible operators, the soft
// hyphen, the grapheme joiner, a variation selector), the Hangul fillers and the braille blank,
// each in UTF-8.

#include <string>
#include <vector>

namespace testsupport {

// UTF-8 of a character up to U+FFFF, written from its code point.
inline std::string Utf8Of(char32_t c) {
    if (c < 0x80) return std::string(1, static_cast<char>(c));
    if (c < 0x800)
        return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

inline std::vector<std::string> ShowingNothing() {
    std::u32string codes =
        U" \t\r\n\u00A0\u1680\u2028\u2029\u202F\u205F\u3000\u200B\u200C\u200D\u2060\uFEFF"
        U"\u000B\u000C\u0085\u00AD\u034F\u115F\u200E\u200F\u202A\u202E\u2066\u2069\u2800"
        U"\u3164\uFE0F\uFFA0";
    for (char32_t c = U'\u2000'; c <= U'\u200A'; ++c) codes += c;
    for (char32_t c = U'\u2061'; c <= U'\u2064'; ++c) codes += c;
    std::vector<std::string> blanks;
    for (const char32_t c : codes) blanks.push_back(Utf8Of(c));
    return blanks;
}

}  // namespace testsupport
