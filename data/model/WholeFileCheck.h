#pragma once
// A data file or backup is looked through once before any of it is taken into the statement,
// so that a file the read would refuse leaves the statement as it was, for every caller: a file
// that stops short, a backup cut short at a line end, a file of another format version, one
// whose statement has no date or reports no section, a file read as a backup that is none.
//
// A backup this program writes holds a value line for each of the statement's cells; one that
// lacks any was cut short among them, and read it would restore the cells it lacks at nothing.
// Lines after its values (a line end an editor added, a line of a code the reader passes by)
// take nothing from it.
//
// A file that holds a document header (H5) and value lines (V0) is a backup, whichever way it
// was asked to be read: read as a data file, it would bring the backup's links and none of its
// values, and a statement of zeros would be shown and saved over the good backup. It is read as
// the backup it is, with its values, as File > Restore Data reads it. One with a document
// header and what a backup writes before its values (links, kept lines) but no value lines is a
// backup cut short before them, refused as one whichever way it was asked to be read. Any other
// file without value lines is a data file, which may bring a document header of its own; read as a
// backup it holds no statement values and is refused. A file that holds what only a backup holds
// (value lines, or stored 1H amounts behind the record code of a backup's kept lines) but no
// document header is a backup damaged, and is refused whichever way it was asked to be read.

#include <string>

namespace platform {
class LineReader;
}

namespace Quorvan93 {

class CData;
class CValues;

// How the read is to take the file, after the look through it.
enum class FileReading { Refused, AsDataFile, AsBackup };

// Looks `file` (open, and read as far as its first line) through, taking its lines as the read
// into `data` would take them: until a product line of this program's format (the statement's
// own product is where the read starts), only product lines count. When the file is refused the
// user has been told why, naming it. A file read as a backup (`BackupOnly`) must hold a
// document header and values. The file is left at its end or damage: the caller rewinds it.
FileReading LookThroughStatementFile(platform::LineReader& file, const std::string& fileName,
                                     bool BackupOnly, const CData& data);

// Looks `file`, chosen as a setup (open, its lines whole), through for a backup cut short: one
// that holds a document header but not the value line of each of the statement's cells (of
// `data`). Merged, it would put the links the cut left in place of the statement's. Such a file
// is refused as a restore refuses it, in the same words, naming it, and the answer is true.
// The file is left at its end: the caller rewinds it.
bool RefusedAsBackupCutShort(platform::LineReader& file, const std::string& fileName,
                             const CData& data);

}  // namespace Quorvan93
