#include "platform/ShownLine.h"

#include <cstddef>

namespace platform {

namespace {

// A line longer than this is shown by its beginning.
constexpr std::size_t kCharactersShown = 60;

}  // namespace

std::string ShownLine(std::string_view line) {
    std::string shown;
    std::size_t characters = 0;
    for (const char c : line) {
        // A UTF-8 character is counted at its first byte.
        const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (starts && ++characters > kCharactersShown) return shown + "...";
        shown += c == '\t' ? ' ' : c;
    }
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    return shown;
}

}  // namespace platform
