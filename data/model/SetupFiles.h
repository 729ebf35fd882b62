#pragma once
// The setup files of the businesses: the folder Setup under the program folder, the file of a
// business named by its ABN and branch, "NoAbn.bas" and "Default.bas", and the choice of the
// file to merge into a statement.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "data/model/Enums.h"
#include "platform/SharedFolders.h"

namespace Quorvan93 {

// The folder Setup, created when missing.
std::filesystem::path SetupFolder();

// True when neither an ABN nor a branch is given.
bool HasNoBusinessNumber(const std::string& abn, const std::string& branch);

// The ABN without its blanks, the branch and ".bas". Both come from the data file, so every
// character but a letter or a digit becomes "_": the name can lead nowhere but the setup
// folder.
std::string BusinessSetupName(const std::string& abn, const std::string& branch);

// Where the setup of this business is saved: its own file, or "NoAbn.bas".
std::filesystem::path BusinessSetupFile(const std::filesystem::path& folder, const std::string& abn,
                                        const std::string& branch);

// Whose stored 1H amounts a setup file holds, by its name. A stored amount belongs to the
// business whose setup holds it: another business's setup brings its links and settings, never
// its amounts. "Default.bas" is the last setup saved, of whichever business; a file named as this
// program names a business's setup (its ABN and branch, or "NoAbn.bas") for another business is
// that business's. A setup of any other name is the one the user chose for this business. Names
// are compared as the user sees them, in any case ("default.bas", "21533645048001.BAS").
enum class AmountsOwner : std::uint8_t { ThisBusiness, LastSaved, AnotherBusiness };
AmountsOwner OwnerOfAmounts(const std::filesystem::path& file, const std::string& abn,
                            const std::string& branch);

// Tells the user that the setup file merged, `file` (one imported, or the last saved setup taken
// for a business whose own is not there), brought none of the stored 1H amounts it holds, and
// why (`owner`: the last setup saved, or another business's), so that one whose own setup was
// lost knows which backup brings which of its amounts back.
void ShowAmountsLeftOut(const std::filesystem::path& file, AmountsOwner owner);

// How a business whose own setup was lost gets its stored 1H amounts back: the close of every
// box that tells of amounts left out at a read.
extern const char* const kBringAmountsBack;

// "Default.bas": the last setup saved, whatever the business.
std::filesystem::path DefaultSetupFile(const std::filesystem::path& folder);

struct SetupChoice {
    std::filesystem::path file;
    // Whether the stored 1H amounts of the file are to be read.
    bool readPersist = true;
    // The file when it is not this business's setup (one asked for by name, or the last saved
    // taken in place of the business's own): whose it is, for the merge to say why it leaves the
    // file's amounts out.
    std::optional<AmountsOwner> otherOwner;
    // Who chose the file: the user, who named it, or the program, which took the business's own
    // or the last saved from its Setup folder by itself.
    platform::PickedBy pickedBy = platform::PickedBy::Program;
};

// The file to merge: the one asked for when it exists (its stored amounts read only where it is
// this business's setup), else the business's own, or the one the user accepts; none when there
// is nothing to merge. Tells the user when the data file
// has no ABN and asks before a business takes the last saved setup.
std::optional<SetupChoice> ChooseSetupFile(const std::string& strFileName, bool bolReadPersist,
                                           const std::string& abn, const std::string& branch,
                                           enumProduct product,
                                           const std::filesystem::path& folder);

}  // namespace Quorvan93
