#pragma once
// The stored 1H amounts (P0 lines) of the setup file a setup is written over. A statement holds
// only the amounts it read: those of its business's setup, those its backup carried, none when
// its data file brought its own links (and so read no setup). Whatever a save writes, it keeps
// every stored amount the file held, as it was written there, except that of a date the
// statement holds its own amount for, which the statement's line takes the place of (as an
// import's amount takes the place of the one stored for its date): else the setup would forget
// every other period's amount, and the annual form would add up nothing at 1H.
//
// A file whose lines cannot all be read (one longer than any record, a last line without its
// end, a file that may not be read) may hold amounts beyond what was read, so it is not
// written over: the user is told, and it stays as it is.

#include <filesystem>
#include <string>
#include <vector>

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CPersists;

class StoredAmountLines {
public:
    // The P0 lines of the file at `path`, as written there; none where no file stands there.
    static StoredAmountLines Of(const std::filesystem::path& path);

    // Whether the setup at `path` may be written over: it is another file than the one read,
    // or every line of that one was read.
    bool MayReplace(const std::filesystem::path& path) const;
    // Tells the user that the file read is not written over, and why, naming it.
    void ShowNotReplaced() const;

    // Writes each line but those of a date `statement` holds an amount for.
    void WriteBeside(const CPersists& statement, platform::LineWriter& file) const;

private:
    std::filesystem::path file_;
    std::vector<std::string> lines_;
    // Why not every line of the file was read, as a sentence; empty when every line was.
    std::string unread_;
};

}  // namespace Quorvan93
