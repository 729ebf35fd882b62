#pragma once
// The stored 1H amounts (P0 lines) of a setup file, kept for a setup written over it from a
// statement restored from a backup. A backup carries no stored amounts, so such a statement
// holds none of those its business stored, only what its own 1A gives: the setup saved from it
// would forget every other period's amount, and the annual form would add up nothing at 1H.
// Every stored amount the file held is written back as it was, except that of a date the
// statement holds its own amount for, which the statement's line takes the place of (as an
// import's amount takes the place of the one stored for its date).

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
    // The P0 lines of the file at `path`, as written there; none where no file can be read.
    static StoredAmountLines Of(const std::filesystem::path& path);

    // Writes each line but those of a date `statement` holds an amount for.
    void WriteBeside(const CPersists& statement, platform::LineWriter& file) const;

private:
    std::vector<std::string> lines_;
};

}  // namespace Quorvan93
