#pragma once
// A data file or backup is read through once before any of it is taken into the statement, so
// that one refused for damage leaves the statement as it was: a file that stops short, or a
// backup cut short at a line end. A backup this program writes holds a value line for each of
// the statement's cells, its last lines; one that lacks any was cut short among them, and read
// it would restore the cells it lacks at nothing.

#include <string>

namespace platform {
class LineReader;
}

namespace Quorvan93 {

class CProduct;
class CValues;

// Whether `file` (open, and read as far as its first line) may be read into the statement; when
// not, the user has been told why, naming the file. Lines are taken as the read takes them:
// until a product line of this program's format (`product` is the statement's own, which the
// read starts from), only product lines count. A file read as a backup (`BackupOnly`) that
// holds no document header is no backup: the read says so after it. `values` names the cells.
// The file is left at its end or damage: the caller rewinds it.
bool IsWholeStatementFile(platform::LineReader& file, const std::string& fileName, bool BackupOnly,
                          const CProduct& product, const CValues& values);

}  // namespace Quorvan93
