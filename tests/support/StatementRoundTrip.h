#pragma once
// The round trip of a statement through the files it is written to: a statement read is
// written as a backup and restored from it, and written as its business's setup and read again
// with it, and what is read back must be what was written: every cell's value, every record
// with each of its fields and names byte for byte, every link, every line kept of the setup and
// every stored 1H amount. The end-to-end tests and the read-file fuzzer both run it, so it
// needs nothing of the test framework.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quorvan93 {
class CData;
}

namespace testsupport {

// What of a statement is looked at: all it holds, or what its backup holds of it (a record the
// setup merge found new is written in full only where the form uses its section).
enum class Held { InStatement, InBackup };

// Everything of a statement that its files carry, one item a line, the records of each list
// in the list's order. Amounts are given as the files give them.
std::vector<std::string> StatementContents(Quorvan93::CData& data, Held held);

// Reads a statement as the caller's program reads it: the file, and whether as a backup (File >
// Restore Data). Nothing when the read answered False.
using StatementRead =
    std::function<std::shared_ptr<Quorvan93::CData>(const std::string& file, bool backup)>;

struct RoundTripResult {
    // Whether the backup, and the business's setup, were written: a write may refuse (saying
    // why), and what was not written is not read back.
    bool backupWritten = false;
    bool setupWritten = false;
    // What was read back differently from what was written, a line each; none when all was.
    std::vector<std::string> faults;
};

// The round trip of `original`, read from `source` (as a backup when `sourceIsBackup`) in the
// current program folder. Its backup is written into `folder` and restored; a statement that
// was not itself restored from a backup has its setup saved in the program folder, which must
// keep every stored 1H amount of the file it replaces but those of the statement's own period,
// where it set an amount, and `source` is read again with it.
RoundTripResult RoundTrip(Quorvan93::CData& original, const std::string& source,
                          bool sourceIsBackup, const std::filesystem::path& folder,
                          const StatementRead& read);

}  // namespace testsupport
