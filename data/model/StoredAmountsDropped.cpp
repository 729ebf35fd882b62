/*
 * Finds the stored 1H amounts that saving over setup files has dropped and tells the user of those
 * held nowhere else. Compare adds one entry to losses_ for each replaced file that lost lines, so
 * its calls must come before Tell, which reads that list. Tell then sets aside amounts still found
 * in the folder's other setups or already listed in `told`, and shows one message for the rest.
 * Both steps compare amounts by the key AmountOf makes, not by the raw line.
 */
#include "data/model/StoredAmountsDropped.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <unordered_set>

#include "data/model/CPersists.h"
#include "data/model/RecordLine.h"
#include "data/model/SetupFiles.h"
#include "data/model/StoredAmountLines.h"
#include "data/model/StoredAmountText.h"
#include "platform/Date.h"
#include "platform/Regional.h"
#include "platform/Ui.h"

namespace Quorvan93 {

namespace {

using Amounts = std::unordered_set<std::string>;

// The amount a P0 line stores, as it counts.
std::string AmountOf(const std::string& line) {
    // The key is the date's serial, a tab and the amount's text, so lines written differently but
    // giving the same date and amount match. A line that cannot be read is its own key and matches
    // only an identical line.
    const auto stored = StoredAmountOfLine(line, kLargestCellFigure);
    if (!stored) return line;
    return std::to_string(stored->date.Serial()) + "\t" + stored->amount.ToText();
}

Amounts AmountsOf(const std::vector<std::string>& lines) {
    Amounts amounts;
    for (const auto& line : lines) amounts.insert(AmountOf(line));
    return amounts;
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    // With the error code passed, a path that cannot be examined makes this false instead of
    // throwing.
    return a == b || std::filesystem::equivalent(a, b, ec);
}

// The amounts the setup files of `folder` hold, those of `saved` left out. A link is not
// followed: what it leads to may be anyone's, and taken for a setup of the folder it could hide
// a loss.
Amounts HeldInFolder(const std::filesystem::path& folder,
                     const std::vector<std::filesystem::path>& saved) {
    Amounts held;
    std::error_code ec;
    // An error opening or advancing through the folder ends the loop with what was gathered so
    // far; fewer amounts held here means more reported as lost, not fewer.
    for (std::filesystem::directory_iterator entry(folder, ec), end; !ec && entry != end;
         entry.increment(ec)) {
        const auto& path = entry->path();
        std::error_code typeError;
        if (!entry->is_regular_file(typeError) || entry->is_symlink(typeError) ||
            !platform::EqualsNoCase(path.extension().string(), ".bas") ||
            std::ranges::any_of(saved, [&](const auto& file) { return SameFile(file, path); }))
            continue;
        held.merge(AmountsOf(StoredAmountLines::Of(path).Lines()));
    }
    return held;
}

// The dates of the lines, each once and in their order in time, as "a, b and c"; a date that
// cannot be read as it is written, after the others.
std::string DatesOf(const std::vector<std::string>& lines) {
    // Keyed by serial, the map sorts the dates in time and drops repeats.
    std::map<long, std::string> dated;
    std::vector<std::string> undated;
    for (const auto& line : lines) {
        const auto fields = SplitFields(line);
        if (const auto date = platform::ParseDate(fields.FieldView(2)))
            dated.emplace(date->Serial(), platform::FormatShortDate(*date));
        else if (const std::string text = "\"" + std::string(fields.FieldView(2)) + "\"";
                 std::ranges::find(undated, text) == undated.end())
            undated.push_back(text);
    }
    std::vector<std::string> dates;
    dates.reserve(dated.size() + undated.size());
    for (const auto& [serial, text] : dated) dates.push_back(text);
    dates.insert(dates.end(), undated.begin(), undated.end());
    std::string text;
    // Three dates take "", ", " and " and " before them in turn; two take "" and " and ".
    for (std::size_t i = 0; i < dates.size(); ++i)
        text += (i == 0 ? "" : i + 1 == dates.size() ? " and " : ", ") + dates[i];
    return text;
}

}  // namespace

void StoredAmountsDropped::Compare(const StoredAmountLines& replaced,
                                   const std::vector<std::string>& written,
                                   const std::optional<OwnPeriod>& own) {
    const Amounts kept = AmountsOf(written);
    Loss loss{replaced.File(), {}};
    for (const auto& line : replaced.Lines()) {
        const auto date = platform::ParseDate(SplitFields(line).FieldView(2));
        // The statement's own amount replaces this line on purpose, so it is no loss; where the
        // statement set none, the line is compared like the others.
        if (own && own->amount && date && *date == own->date) continue;
        if (!kept.contains(AmountOf(line))) loss.lines.push_back(line);
    }
    if (!loss.lines.empty()) losses_.push_back(std::move(loss));
}

void StoredAmountsDropped::Tell(const std::filesystem::path& folder,
                                const std::vector<std::filesystem::path>& saved,
                                const std::vector<StoredAmountLines>& told) const {
    if (losses_.empty()) return;
    const Amounts elsewhere = HeldInFolder(folder, saved);
    std::string text;
    for (const auto& [file, lines] : losses_) {
        // A fresh copy for each loss, so that amounts told for one file do not hide the same
        // amounts lost from another.
        Amounts accounted = elsewhere;
        for (const auto& amounts : told)
            if (SameFile(amounts.File(), file)) accounted.merge(AmountsOf(amounts.Lines()));
        std::vector<std::string> lost;
        std::ranges::copy_if(lines, std::back_inserter(lost),
                             [&](const auto& line) { return !accounted.contains(AmountOf(line)); });
        if (lost.empty()) continue;
        text += "The setup file " + file.string() +
                " has been saved without the stored 1H amounts it held of " + DatesOf(lost) +
                ": the setup saved in its place does not hold them, nor does any other setup "
                "file in " +
                folder.string() + ".\r\n\r\n";
    }
    // Empty when every loss was accounted for; no message is shown then.
    if (text.empty()) return;
    platform::DefaultPointer pointer;
    platform::ShowMessage(text + kBringAmountsBack);
}

}  // namespace Quorvan93
