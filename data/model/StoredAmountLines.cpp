#include "data/model/StoredAmountLines.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "data/model/CPersists.h"
#include "data/model/FileChecks.h"
#include "data/model/Internal.h"
#include "data/model/RecordLine.h"
#include "platform/Date.h"
#include "platform/LineFile.h"
#include "platform/LineReader.h"
#include "platform/SameFile.h"
#include "platform/Ui.h"

namespace Quorvan93 {

StoredAmountLines StoredAmountLines::Of(const std::filesystem::path& path) {
    StoredAmountLines kept;
    kept.file_ = path;
    platform::LineReader file;
    if (!file.Open(path)) {
        // A file that is there and may not be read holds amounts all the same; a name that
        // leads to no file (nothing, a folder, a loop of links) holds none, and neither does what
        // another user laid in a shared folder, which the write refuses in its own words.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec) && file.Refusal().sharedFolderCause.empty())
            kept.unread_ = "It " + file.Refusal().Cause() + ".";
        return kept;
    }
    Canvora93::clsParser fields;
    while (const auto line = file.NextLine()) {
        SplitFields(*line, fields);
        if (IsCode(fields.FieldView(1), "P0")) kept.lines_.emplace_back(*line);
    }
    if (file.Damage() != platform::LineReader::Fault::None)
        kept.unread_ = DamageCause(file.Damage());
    return kept;
}

bool StoredAmountLines::MayReplace(const std::filesystem::path& path) const {
    return unread_.empty() || !platform::IsSameFile(path, file_);
}

void StoredAmountLines::ShowNotReplaced() const {
    platform::DefaultPointer pointer;
    platform::ShowMessage("The setup file " + file_.string() +
                          " has not been saved: not all the stored 1H amounts it holds could be "
                          "read, and saved over they would be lost.\r\n\r\n" +
                          unread_);
}

std::vector<std::string> StoredAmountLines::Written(const CPersists& held,
                                                    const std::optional<OwnPeriod>& own) const {
    Canvora93::clsParser fields;
    // A line whose date cannot be read is the file's own all the same, and stays.
    auto dateOf = [&](const std::string& line) -> std::optional<long> {
        SplitFields(line, fields);
        const auto date = platform::ParseDate(fields.FieldView(2));
        return date ? std::optional<long>(date->Serial()) : std::nullopt;
    };
    std::vector<std::string> ownLine;
    if (own && own->amount) ownLine.push_back(Internal::Line(*own->amount));
    std::unordered_set<long> fileDates;
    for (const auto& line : lines_)
        if (const auto date = dateOf(line)) fileDates.insert(*date);
    auto written = CPersists::InPlaceOfTheirDates(lines_, ownLine, dateOf);
    // The statement's own period is never one of the others, whether it set an amount or not.
    for (std::int32_t i = 1; i <= held.Count1H(); ++i) {
        const auto& date = held.Item1H(i)->StatementDate();
        if (!(own && date == own->date) && !fileDates.contains(date.Serial()))
            written.push_back(Internal::Line(*held.Item1H(i)));
    }
    return written;
}

void StoredAmountLines::Write(const CPersists& held, const std::optional<OwnPeriod>& own,
                              platform::LineWriter& file) const {
    for (const auto& line : Written(held, own)) file.WriteLine(line);
}

}  // namespace Quorvan93
