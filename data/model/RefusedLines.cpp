#include "data/model/RefusedLines.h"

namespace Quorvan93 {

namespace {

constexpr std::size_t kLinesShown = 10;
// A refused line longer than this is shown by its beginning.
constexpr std::size_t kCharactersShown = 60;

// The line as the message shows it: its fields apart by a blank, its end cut where it runs long.
std::string Shown(std::string_view line) {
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

}  // namespace

void RefusedLines::Add(std::string_view line, std::int64_t number, std::string_view note) {
    ++count_;
    if (shown_.size() < kLinesShown) shown_.push_back({number, Shown(line), std::string(note)});
}

std::string RefusedLines::Listing() const {
    std::string text;
    for (const auto& line : shown_)
        text += "\r\nLine " + std::to_string(line.number) + ": " + line.shown + line.note;
    const auto more = count_ - static_cast<std::int64_t>(shown_.size());
    if (more > 0)
        text +=
            "\r\n... and " + std::to_string(more) + (more == 1 ? " more line." : " more lines.");
    return text;
}

}  // namespace Quorvan93
