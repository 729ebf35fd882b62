#pragma once
// What a statement keeps of its setup that its data file does not hold, so that the setup
// written back still holds it: an export cut short, or one that leaves out a record for a
// period (an account without activity, a code not used), must not make the business's setup
// forget what the user set up. The setup merge keeps the lines of the setup's records that the
// data file lacks, the setup's links to them, and the setup's section headers (H2, H3, H4, H7)
// that the data file lacks; the setup writer writes each where its kind belongs, as it was read.
//
// A backup carries what its statement keeps, each line whole behind a record code of its own
// (`kBackupCode`), between its links and its values; a statement restored from it keeps the
// lines again. Read as the statement's own records they would not be kept but taken: a kept
// header would make its section the statement's, a kept record would join its list and a kept
// link would count in its cell. A reader that does not know the code passes its lines by, so
// the backup reads there as it did before anything was kept in it.
//
// A kept link is no link of the statement: it adds nothing to a cell, and the user never sees
// it, so no change the user makes to a cell's links touches it. When its record is in a later
// data file, the merge links it as it links any other.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LineReader.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class KeptSetupLines {
public:
    // The record code of a kept line in a backup.
    static constexpr std::string_view kBackupCode = "K0";
    // The longest line a setup may hold: any of its lines may be kept whole, and the backup
    // carries it behind that code and a TAB in a line no longer than a reader takes.
    static constexpr std::size_t kLongestSetupLine =
        platform::LineReader::kMaxLineBytes - kBackupCode.size() - 1;
    // A setup line as a backup carries it: behind that code and a TAB.
    static std::string BackupLine(std::string_view line);

    // A data file is being read into the statement: nothing is kept, and none of the section
    // headers is the data file's until it is read. A statement that no data file was read into
    // counts every header as its own.
    void ReadingDataFile();
    // The data file held the section header of that record code.
    void HeaderRead(std::string_view code);
    // A setup is merged: what an earlier merge kept is forgotten.
    void Forget();

    // The setup's line of a section header, kept when the data file did not hold that header.
    void Header(std::string_view code, std::string_view line);
    // A setup record's line whose record the data file lacks; only a line of a code of
    // kLinkedRecordCodes is kept, the codes a backup restores and the setup writer writes.
    void Record(std::string_view Section, std::string_view line);
    // A link line whose record the data file lacks, by the cell as its link list names it.
    void Link(std::string_view cell, std::string_view line);
    // A kept line as a backup carries it (without the code in front), of record code `code` as
    // the merge that kept it read the code (its first field as the record line splits it, so a
    // TAB before it counts for nothing): a section header is kept again as not the file's own, a
    // record by its record code, a link by `linkCell`, the cell as its link list names it. A
    // line of any other code is passed by.
    void Restore(std::string_view code, std::string_view line, std::string_view linkCell);

    // The kept line of a section header, or nothing.
    const std::optional<std::string>& HeaderLine(std::string_view code) const;
    // The kept lines of records of that record code, or links of that cell, in the order read.
    void WriteRecords(std::string_view Section, platform::LineWriter& file) const;
    void WriteLinks(std::string_view cell, platform::LineWriter& file) const;
    // Every kept line behind `kBackupCode`: the headers, the records, the links.
    void WriteToBackup(platform::LineWriter& file) const;
    // The same lines, as WriteToBackup writes them.
    std::vector<std::string> BackupLines() const;

private:
    struct Line {
        std::string key;
        std::string text;
    };
    static void WriteLines(const std::vector<Line>& lines, std::string_view key,
                           platform::LineWriter& file);

    static constexpr std::array<std::string_view, 4> kHeaderCodes = {"H2", "H3", "H4", "H7"};
    std::array<bool, kHeaderCodes.size()> headersRead_ = {true, true, true, true};
    std::array<std::optional<std::string>, kHeaderCodes.size()> headers_;
    std::vector<Line> records_;
    std::vector<Line> links_;
};

}  // namespace Quorvan93
