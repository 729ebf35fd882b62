/*
 * Counts every refused line but stores the text of the first few only, so a file full of bad lines
 * costs little memory and gives a short message.
 */
#include "data/model/RefusedLines.h"

#include "platform/ShownLine.h"

namespace Quorvan93 {

namespace {

constexpr std::size_t kLinesShown = 10;

}  // namespace

void RefusedLines::Add(std::string_view line, std::int64_t number, std::string_view note) {
    ++count_;
    if (shown_.size() < kLinesShown)
        shown_.push_back({number, platform::ShownLine(line), std::string(note)});
}

std::string RefusedLines::Listing() const {
    std::string text;
    for (const auto& line : shown_)
        text += "\r\nLine " + std::to_string(line.number) + ": " + line.shown + line.note;
    // With 12 lines refused, 10 are shown and the text ends "... and 2 more lines."
    const auto more = count_ - static_cast<std::int64_t>(shown_.size());
    if (more > 0)
        text +=
            "\r\n... and " + std::to_string(more) + (more == 1 ? " more line." : " more lines.");
    return text;
}

}  // namespace Quorvan93
