#include "data/model/StoredAmountsRead.h"

#include "data/model/Internal.h"
#include "platform/Regional.h"
#include "platform/Ui.h"

namespace Quorvan93 {

namespace {

// A file of many bad lines is named by its first few; the message says how many more.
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

void StoredAmountsRead::Read(std::string_view line, std::int64_t number) {
    if (Internal::Load(amounts_, line, limit_)) return;
    ++refusedCount_;
    if (refused_.size() < kLinesShown) refused_.push_back({number, Shown(line)});
}

void StoredAmountsRead::ShowRefused(const std::string& fileName) const {
    if (refused_.empty()) return;
    std::string text = "The file " + fileName +
                       " holds stored 1H amounts that are no figure a statement can hold (a "
                       "date and an amount of at most " +
                       platform::FormatNumber(limit_, "$###,###,###,##0") +
                       "). They have not been read, and 1H does not count them:\r\n";
    for (const auto& refused : refused_)
        text += "\r\nLine " + std::to_string(refused.number) + ": " + refused.line;
    const auto more = refusedCount_ - static_cast<std::int64_t>(refused_.size());
    if (more > 0)
        text +=
            "\r\n... and " + std::to_string(more) + (more == 1 ? " more line." : " more lines.");
    platform::DefaultPointer pointer;
    platform::ShowMessage(text);
}

}  // namespace Quorvan93
