/*
 * Works out what a setup file loses when other bytes take its place, keeps the old bytes in a copy
 * beside it and tells the user. Compare turns the L0 and P0 lines of both texts into keys and
 * looks the old keys up among the new, so the order of lines does not count. The resulting Loss
 * carries the rest: Keep fills in its keptCopy, Add stores it and Tell prints it. Keep has to come
 * before Add, which takes the Loss by value.
 */
#include "data/model/SetupLosses.h"

#include <algorithm>
#include <map>
#include <utility>

#include "data/cells/AmountText.h"
#include "data/model/CPersists.h"
#include "data/model/RecordLine.h"
#include "data/model/StoredAmountText.h"
#include "platform/Date.h"
#include "platform/FileSaver.h"
#include "platform/Regional.h"
#include "platform/Ui.h"

namespace Quorvan93 {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Each line of `text` (a CR, an LF or both end one), its code's lines alone.
template <class Take>
void EachLineOf(std::string_view text, std::string_view code, Take&& take) {
    // Left in place, the mark would become part of the first line's code, and that line would
    // match no code.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    while (!text.empty()) {
        // A last line without an ending gives npos here, which the minimum turns into the rest of
        // the text.
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end);
        // A CR and LF pair goes as one ending; a blank line has no code and is passed over below.
        if (!text.empty()) text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
        if (IsCode(SplitFields(line).FieldView(1), code)) take(line);
    }
}

std::string LinkOf(std::string_view line) {
    const auto fields = SplitFields(line);
    std::string link;
    // The tab after each field keeps "A", "BC" apart from "AB", "C".
    for (int field = 2; field <= 4; ++field)
        link += platform::NoCaseKey(fields.FieldView(field)) + "\t";
    return link;
}

// The amount a P0 line stores, as it counts.
std::string AmountOf(std::string_view line) {
    const auto stored = StoredAmountOfLine(line, kLargestCellFigure);
    // The whole line is the key, so only an identical line in the other text matches it.
    if (!stored) return std::string(line);
    return std::to_string(stored->date.Serial()) + "\t" + AmountFileText(stored->amount);
}

// The dates of the lines, each once and in their order in time, as "a, b and c"; a date that
// cannot be read as it is written, after the others.
std::string DatesOf(const std::vector<std::string>& lines) {
    // Keyed by the date's serial number, so that walking the map gives the order in time and a
    // repeated date is dropped.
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
    // The first item is tested before the last, so a single date gets no " and "; of three, the
    // second takes ", " and the third " and ".
    for (std::size_t i = 0; i < dates.size(); ++i)
        text += (i == 0 ? "" : i + 1 == dates.size() ? " and " : ", ") + dates[i];
    return text;
}

// "22 links and the stored 1H amounts of a and b", as much of it as was lost.
std::string WhatWasLost(const SetupLosses::Loss& loss) {
    std::string text;
    if (loss.links != 0) text = std::to_string(loss.links) + (loss.links == 1 ? " link" : " links");
    if (!loss.amountLines.empty())
        text += (text.empty() ? "" : " and ") + std::string("the stored 1H amounts of ") +
                DatesOf(loss.amountLines);
    return text;
}

}  // namespace

SetupLosses::Links SetupLosses::LinksOf(std::string_view text) {
    Links links;
    EachLineOf(text, "L0", [&](std::string_view line) { links.insert(LinkOf(line)); });
    return links;
}

SetupLosses::Loss SetupLosses::Compare(const std::filesystem::path& file, std::string_view replaced,
                                       std::string_view written, const Links& taken,
                                       const std::optional<OwnPeriod>& own) {
    Loss loss;
    loss.file = file;
    const Links writtenLinks = LinksOf(written);
    // Both sides are sets: a link written twice in the replaced file counts as one loss.
    for (const auto& link : LinksOf(replaced))
        if (!writtenLinks.contains(link) && !taken.contains(link)) ++loss.links;
    std::unordered_set<std::string> writtenAmounts;
    EachLineOf(written, "P0",
               [&](std::string_view line) { writtenAmounts.insert(AmountOf(line)); });
    EachLineOf(replaced, "P0", [&](std::string_view line) {
        const auto date = platform::ParseDate(SplitFields(line).FieldView(2));
        // The statement's own period is passed over whatever its figure; where no amount was set
        // for it, its line is compared like the others.
        if (own && own->amount && date && *date == own->date) return;
        // The line itself is kept rather than its key, because DatesOf reads the date from its
        // second field.
        if (!writtenAmounts.contains(AmountOf(line))) loss.amountLines.emplace_back(line);
    });
    return loss;
}

// Expects a loss with something in it, since the error names what was lost. An error returned
// means no copy was committed, and keptCopy stays as it was.
std::optional<platform::Error> SetupLosses::Keep(Loss& loss, std::string_view replaced) {
    platform::FileSaver copy;
    // A bare file name has no parent path, so its copy goes to the current folder.
    const auto folder =
        loss.file.has_parent_path() ? loss.file.parent_path() : std::filesystem::path(".");
    if (copy.Create(folder, loss.file.stem().string() + " kept", ".bas") && copy.Write(replaced) &&
        copy.Commit()) {
        loss.keptCopy = copy.Path();
        return std::nullopt;
    }
    const auto failure = copy.Failure(platform::kErrDeviceIO);
    return platform::Error(failure.Number(),
                           "The setup file " + loss.file.string() +
                               " has not been saved: it holds " + WhatWasLost(loss) +
                               " that the setup saved in its place does not hold, and it could "
                               "not be kept as it stands. " +
                               failure.Description());
}

void SetupLosses::Tell() const {
    if (losses_.empty()) return;
    std::string text;
    for (const auto& loss : losses_)
        text += "The setup file " + loss.file.string() + " held " + WhatWasLost(loss) +
                " that the setup saved in its place does not hold. It has been kept as it stood "
                "in " +
                loss.keptCopy.string() +
                ": File > Setup & Links > Import brings them back.\r\n\r\n";
    // Cuts the blank line after the last paragraph, four characters; the early return above
    // ensures there is one to cut.
    text.resize(text.size() - 4);
    platform::DefaultPointer pointer;
    platform::ShowMessage(text);
}

}  // namespace Quorvan93
