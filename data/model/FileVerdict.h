#pragma once
// What a file is, answered once, by one look through it before any of it is taken into the
// statement, for every way a file comes in: the start (the file named on the command line),
// File > Restore Data, File > Import Setup & Links and the read of the business's setup that
// the start merges. A file is a data file, a backup, a setup, or refused, the user told why in
// words that name it; a refused file leaves the statement as it was.
//
// A file that holds a document header (H5) is a backup, whichever way it came in: only the
// backup writer writes one. A backup this program writes holds every header line (H1 to H7)
// and a value line (V0) for each of the statement's cells; one that lacks any of them was cut
// short, lost a line or had two lines run into one, and read it would show a statement that is
// not the one it holds. It is refused at every door in the same words: without its values, as
// a backup cut short before them where it holds what a backup writes before them (links, kept
// lines). A file that holds what only a backup holds (value lines, or the kept lines behind
// their record code) but no document header is a backup that lost it, refused too. Lines after
// its values (a line end an editor added, a line of a code the reader passes by) take nothing
// from it.
//
// A setup the program writes holds its product line first, then its header lines, records,
// links and stored 1H amounts, each line with the fields its record code has. A setup with a
// line of no code the merge knows or passes by (the rest of a line whose line end moved), a
// line with more fields than its code has (two lines run into one), a link that reaches no
// cell or list, or a line that does not read, is refused whole and kept, naming the line:
// merged, it would be read in part and written back without what it lost. A data file comes from
// the host and is read as it stands, a bad line told as it is read.

#include <string>

namespace platform {
class LineReader;
}

namespace Quorvan93 {

class CData;

// The way a file comes in, which says what it may be: the start takes a data file or a
// backup, a restore a backup, an import (and the setup read at the start) a setup, or a data
// file or a whole backup that brings links.
enum class FileDoor { Start, Restore, Setup };

// What a file is; Refused when the user has been told why.
enum class FileKind { Refused, DataFile, Backup, Setup };

// The verdict on `file` (open, at any line) come in by `door`, into the statement of `data`,
// whose product decides which lines of a data file count: only those after a product line of
// this program's format. The file is left at its end or damage: the caller rewinds it.
FileKind VerdictOnFile(platform::LineReader& file, const std::string& fileName, FileDoor door,
                       const CData& data);

}  // namespace Quorvan93
