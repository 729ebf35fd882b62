#pragma once
// The stored 1H amounts a save of a setup drops: lines of a file written over that no setup
// holds once the save is done. The business's setup keeps every line of the file it replaces
// but its own period's (StoredAmountLines); "Default.bas", written with the business's setup,
// keeps none of its own. Most of those are held all the same by the setup "Default.bas" was a
// copy of (another business's, beside it in the folder); the others are gone, whichever way the
// statement came to be saved (No or Yes to the last saved setup, an import, a restored backup,
// a data file without an ABN), and the user is told once, in one box naming each file and the
// dates of its amounts dropped, and how to get them back. The amount of the statement's own
// period is the statement's to change. Amounts the user was told were left out when the file
// was read (the last saved setup taken, or imported) are not told again: that box told the
// same loss.
//
// An amount is its date and figure as read, so that "1,100.00" of a date is the "1100" of it;
// a line whose date or figure cannot be read is its text.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Quorvan93 {

class StoredAmountLines;
struct OwnPeriod;

class StoredAmountsDropped {
public:
    // The lines of `replaced`, the file as it stood before the save, that `written`, the lines
    // written in its place, does not hold; none of the date of `own`, the statement's own
    // period, where it set its amount.
    void Compare(const StoredAmountLines& replaced, const std::vector<std::string>& written,
                 const std::optional<OwnPeriod>& own);

    // Tells the user of the lines dropped that no setup file of `folder` holds but those of
    // `saved` (the files this save wrote, whose old lines are gone), and that `told` (the files
    // whose amounts the user was told were left out, as they were read) does not hold for the
    // same file; nothing where none is left.
    void Tell(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& saved,
              const std::vector<StoredAmountLines>& told) const;

private:
    struct Loss {
        std::filesystem::path file;
        std::vector<std::string> lines;
    };
    std::vector<Loss> losses_;
};

}  // namespace Quorvan93
