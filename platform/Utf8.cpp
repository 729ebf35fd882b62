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
    std::size_t end = text.size();
    while (end > 0 && IsContinuation(text[end - 1])) --end;
    // The last character begins at the last byte that is not a continuation byte.
    text.resize(end > 0 ? end - 1 : 0);
}

}  // namespace platform
