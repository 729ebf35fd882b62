#include "platform/Cp1252.h"

#include <cstdint>
#include <optional>

namespace platform {

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 where the code page leaves the byte undefined
// (those bytes map to the C1 control of the same value).
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The byte of a code point in the code page; nothing for a character the page lacks.
std::optional<char> ByteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == cp || (kHigh[i] == 0 && cp == char32_t(0x80 + i)))
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

// The character of UTF-8 text that begins at `at`, and how many bytes it takes; a length of 0
// where no character begins (a byte that is not UTF-8).
struct Character {
    char32_t code;
    std::size_t length;
};

Character CharacterAt(std::string_view text, std::size_t at) {
    const auto b = static_cast<unsigned char>(text[at]);
    const std::size_t length = b < 0x80         ? 1
                               : (b >> 5) == 6  ? 2
                               : (b >> 4) == 14 ? 3
                               : (b >> 3) == 30 ? 4
                                                : 0;
    if (length == 0 || at + length > text.size()) return {0, 0};
    char32_t cp = length == 1 ? b : b & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[at + k]);
        if ((c & 0xC0) != 0x80) return {0, 0};
        cp = (cp << 6) | (c & 0x3F);
    }
    return {cp, length};
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) {
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else if (b < 0xA0) {
            AppendUtf8(out, kHigh[b - 0x80] ? kHigh[b - 0x80] : char32_t(b));
        } else {
            AppendUtf8(out, b);
        }
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Character c = CharacterAt(text, i);
        if (c.length == 0) {
            out += '?';
            ++i;
            continue;
        }
        out += ByteOf(c.code).value_or('?');
        i += c.length;
    }
    return out;
}

bool FitsCp1252(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const Character c = CharacterAt(text, i);
        // Bytes that are not UTF-8 are no text of ours: they go out as "?" either way.
        if (c.length == 0) {
            ++i;
            continue;
        }
        if (!ByteOf(c.code)) return false;
        i += c.length;
    }
    return true;
}

}  // namespace platform
