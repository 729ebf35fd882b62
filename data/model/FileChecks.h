#pragma once
// What the readers of the data, backup and setup files say about a file that is not one of
// them or is damaged, before any of it is taken into the statement.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/LineReader.h"

namespace Quorvan93 {

// Whether the first line of a file can begin a file of record lines: text, without a NUL and
// without the byte-order mark of a UTF-16 file (the reader steps past the mark of a UTF-8 one).
bool BeginsRecordLines(std::string_view firstLine);

// The record code of a line as the reader compares it: field 1 with blanks trimmed.
std::string_view TrimmedCodeOfAnyLine(std::string_view line);
// The same, asked of every line of a file: nearly all of them begin with a code of two
// characters and its TAB, which is taken as it stands without a walk along the line.
inline std::string_view TrimmedCode(std::string_view line) {
    if (line.size() > 2 && line[2] == '\t' && line[0] != ' ' && line[1] != ' ')
        return {line.data(), 2};
    return TrimmedCodeOfAnyLine(line);
}

// Why a file stopped short of its end (a last line cut off, a line longer than any record, a
// read that failed), as a sentence.
std::string DamageCause(platform::LineReader::Fault fault);
// The message for a file that stopped short of its end (a last line cut off, a line longer
// than any record, a read that failed), naming the file.
void ShowDamaged(const std::string& fileName, platform::LineReader::Fault fault);

// The message for a file read as a backup that holds no value line, naming the file.
void ShowBackupWithoutValues(const std::string& fileName);
// The message for a file that holds a document header and what a backup writes before its
// values (`links`, `setupLines` the lines it keeps of the business's setup) but no value line:
// a backup cut short at a line end before them, named as what it reads as rather than as
// damaged.
void ShowBackupCutBeforeValues(const std::string& fileName, bool links, bool setupLines);
// The message for a backup that has lost its document header (H5): a file that holds a
// backup's values or stored 1H amounts without one, naming the file.
void ShowBackupWithoutDocumentHeader(const std::string& fileName);
// The message for a backup that lacks the value line of some of its cells (one cut short at a
// line end among its values, say), naming the file.
void ShowBackupLackingValues(const std::string& fileName);

// The message for a file that holds no line at all, naming the file.
void ShowEmptyFile(const std::string& fileName);
// The message for a file of the program's own writing that lacks one of the header lines every
// such file has; `kind` names it ("backup").
void ShowLackingHeaderLines(const std::string& fileName, const std::string& kind);
// The message for a file of the program's own writing refused for one line that no such file
// holds as it stands (a line end moved or lost, a byte changed), naming the file, the line's
// number and what was found there.
void ShowLineNotRead(const std::string& fileName, std::string_view line, std::int64_t number);

// The message for a file chosen as a setup that is none (or links nothing where merged it
// would take every link away), naming the file.
void ShowNotASetup(const std::string& fileName);

// The message for a file that is not a file of this program at all.
void ShowNotADataFile(const std::string& fileName);
// The message for a file of another format version than this program's, naming the file.
void ShowFormatUnrecognised(const std::string& fileName);
// The message for a file whose statement date does not read as a date, naming the file.
void ShowNoStatementDate(const std::string& fileName);
// The message for a file whose statement reports none of its sections in its month, naming the
// file.
void ShowNoActivePeriod(const std::string& fileName);

}  // namespace Quorvan93
