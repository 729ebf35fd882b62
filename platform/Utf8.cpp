/*
 * Counts, trims and checks UTF-8 text byte by byte. Counting and trimming look only for
 * continuation bytes and check nothing else, so their results mean whole characters only where
 * IsUtf8 would hold.
 */
#include "platform/Utf8.h"

namespace platform {

namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char byte : text)
        if (!IsContinuation(byte)) ++count;
    return count;
}

void DropLastCharacter(std::string& text) {
    // For "aé" (61 C3 A9) end steps from 3 to 2, past A9, and the resize to 1 drops C3 too.
    std::size_t end = text.size();
    while (end > 0 && IsContinuation(text[end - 1])) --end;
    // The last character begins at the last byte that is not a continuation byte.
    text.resize(end > 0 ? end - 1 : 0);
}

bool IsUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The length the lead byte gives, and the least code point of that length.
        const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        // Length 0 marks a byte that begins no character, such as 80 or C0; the other test keeps a
        // cut-off character from being read past the end.
        if (length == 0 || i + length > bytes.size()) return false;
        char32_t code = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            if (!IsContinuation(bytes[i + k])) return false;
            code = (code << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        }
        const char32_t least = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0x80;
        // E0 80 80 decodes to 0, below 0x800, and is refused.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

}  // namespace platform
