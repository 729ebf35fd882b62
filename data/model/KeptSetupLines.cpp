/*
 * Holds setup lines as raw text, keyed by header position, record code or link cell, until they
 * are written to a setup or a backup. ReadingDataFile clears everything, HeaderRead then marks
 * each header the data file has, and only after that can Header tell which setup headers to keep.
 * Restore fills the same stores from a backup's lines.
 */
#include "data/model/KeptSetupLines.h"

#include <algorithm>

#include "data/records/LinkedRecordCodes.h"
#include "platform/LineFile.h"

namespace Quorvan93 {

namespace {

// A position found here indexes both headersRead_ and headers_, which run parallel to
// kHeaderCodes.
template <std::size_t N>
std::optional<std::size_t> PositionOf(const std::array<std::string_view, N>& codes,
                                      std::string_view code) {
    const auto found = std::ranges::find(codes, code);
    if (found == codes.end()) return std::nullopt;
    return static_cast<std::size_t>(found - codes.begin());
}

}  // namespace

void KeptSetupLines::ReadingDataFile() {
    Forget();
    headersRead_.fill(false);
}

void KeptSetupLines::HeaderRead(std::string_view code) {
    if (const auto position = PositionOf(kHeaderCodes, code)) headersRead_[*position] = true;
}

// The headersRead_ flags stay as they are: the merge that follows still needs them to know which
// headers the data file held.
void KeptSetupLines::Forget() {
    for (auto& header : headers_) header.reset();
    records_.clear();
    links_.clear();
}

// A header kept twice holds the later line, while records and links pile up in the order given.
void KeptSetupLines::Header(std::string_view code, std::string_view line) {
    const auto position = PositionOf(kHeaderCodes, code);
    if (position && !headersRead_[*position]) headers_[*position] = std::string(line);
}

void KeptSetupLines::Record(std::string_view Section, std::string_view line) {
    if (!IsLinkedRecordCode(Section)) return;
    records_.push_back({std::string(Section), std::string(line)});
}

void KeptSetupLines::Link(std::string_view cell, std::string_view line) {
    links_.push_back({std::string(cell), std::string(line)});
}

void KeptSetupLines::Restore(std::string_view code, std::string_view line,
                             std::string_view linkCell) {
    if (const auto position = PositionOf(kHeaderCodes, code)) {
        // Clearing the flag lets a later merge keep this header again through Header, which would
        // otherwise drop it.
        headersRead_[*position] = false;
        headers_[*position] = std::string(line);
    } else if (code == "L0") {
        Link(linkCell, line);
    } else {
        // Record drops a code that is not a linked record's, so unknown lines end here.
        Record(code, line);
    }
}

const std::optional<std::string>& KeptSetupLines::HeaderLine(std::string_view code) const {
    // The result is a reference, so an unknown code needs an empty value that outlives the call.
    static const std::optional<std::string> none;
    const auto position = PositionOf(kHeaderCodes, code);
    return position ? headers_[*position] : none;
}

void KeptSetupLines::WriteRecords(std::string_view Section, platform::LineWriter& file) const {
    WriteLines(records_, Section, file);
}

void KeptSetupLines::WriteLinks(std::string_view cell, platform::LineWriter& file) const {
    WriteLines(links_, cell, file);
}

void KeptSetupLines::WriteToBackup(platform::LineWriter& file) const {
    for (const auto& line : BackupLines()) file.WriteLine(line);
}

// A line "H2", TAB, "x" becomes "K0", TAB, "H2", TAB, "x": the kept line's own TABs stay.
std::string KeptSetupLines::BackupLine(std::string_view line) {
    std::string backupLine(kBackupCode);
    backupLine += '\t';
    backupLine += line;
    return backupLine;
}

std::vector<std::string> KeptSetupLines::BackupLines() const {
    std::vector<std::string> lines;
    for (const auto& header : headers_)
        if (header) lines.push_back(BackupLine(*header));
    for (const auto& line : records_) lines.push_back(BackupLine(line.text));
    for (const auto& line : links_) lines.push_back(BackupLine(line.text));
    return lines;
}

void KeptSetupLines::WriteLines(const std::vector<Line>& lines, std::string_view key,
                                platform::LineWriter& file) {
    for (const auto& line : lines)
        if (line.key == key) file.WriteLine(line.text);
}

}  // namespace Quorvan93
