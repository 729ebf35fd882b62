#pragma once
// The stored 1H amounts (P0 lines) of the setup file a setup is written over. Each amount has
// one owner. The statement owns the amount of its own period (its statement date), where it has
// set one (Update1H stores it); every other line of the file is the file's own and is written
// back as it stands, several lines of one date included. A statement may hold amounts of other
// periods (read with its setup, carried by its backup, brought by an import): they count at its
// 1H, but none takes the place of a line the file holds; one of a date the file holds none of (a
// setup that lost it) is added. So restoring an older backup, or importing an older setup, and
// saving never puts back an older amount of another period, and a statement that set no amount
// of its own (a data file with its own links) changes none.
//
// A file whose lines cannot all be read (one longer than any record, a last line without its
// end, a file that may not be read) may hold amounts beyond what was read, so it is not
// written over: the user is told, and it stays as it is.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CPersists;
struct OwnPeriod;

class StoredAmountLines {
public:
    // The P0 lines of the file at `path`, as written there; none where no file stands there.
    static StoredAmountLines Of(const std::filesystem::path& path);

    // Whether the setup at `path` may be written over: it is another file than the one read,
    // or every line of that one was read.
    bool MayReplace(const std::filesystem::path& path) const;
    // Tells the user that the file read is not written over, and why, naming it.
    void ShowNotReplaced() const;

    // The stored amounts of the setup written: the file's lines in their order, the amount of
    // the statement's own period (`own`, where it has set one) in place of every line of its
    // date, and each amount the statement holds (`held`) of a date the file holds none of.
    std::vector<std::string> Written(const CPersists& held,
                                     const std::optional<OwnPeriod>& own) const;
    void Write(const CPersists& held, const std::optional<OwnPeriod>& own,
               platform::LineWriter& file) const;

    // The file read, and its P0 lines as written there.
    const std::filesystem::path& File() const { return file_; }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::filesystem::path file_;
    std::vector<std::string> lines_;
    // Why not every line of the file was read, as a sentence; empty when every line was.
    std::string unread_;
};

}  // namespace Quorvan93
