#include "data/model/SetupFiles.h"

#include <algorithm>

#include "platform/Digits.h"
#include "platform/Error.h"
#include "platform/FileOpening.h"
#include "platform/ProgramFolder.h"
#include "platform/Regional.h"
#include "platform/Ui.h"

namespace Quorvan93 {

namespace {

constexpr const char* kNoAbnSetup = "NoAbn.bas";
constexpr const char* kDefaultSetup = "Default.bas";
// Far more than an ABN of eleven digits and a branch take.
constexpr std::size_t kMaxBusinessNameLength = 64;

bool IsFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The business's own setup, or the one asked for, is taken wherever something stands at its
// name, so that one that cannot be read (a loop of links, a folder, a file that may not be read)
// is named as such rather than passed over for the last saved setup.
bool IsThere(const std::filesystem::path& path) { return platform::SomethingAt(path); }

// A file to merge that is this business's setup, which the program took from its folder.
SetupChoice Merging(const std::filesystem::path& file, bool readPersist) {
    return SetupChoice{file, readPersist, std::nullopt, platform::PickedBy::Program};
}

// The last setup saved, taken in place of a setup of this business's own: its links and
// settings only, and the user is told that its stored amounts are left out.
SetupChoice LastSavedInstead(const std::filesystem::path& file) {
    return SetupChoice{file, false, AmountsOwner::LastSaved, platform::PickedBy::Program};
}

bool IsSafeCharacter(char c) { return platform::IsDigit(c) || platform::IsLetter(c); }

}  // namespace

std::filesystem::path SetupFolder() {
    auto folder = platform::ProgramFolder() / "Setup";
    platform::MakeFolder(folder);
    return folder;
}

bool HasNoBusinessNumber(const std::string& abn, const std::string& branch) {
    return platform::Trim(abn).empty() && platform::Trim(branch).empty();
}

std::string BusinessSetupName(const std::string& abn, const std::string& branch) {
    std::string name = abn;
    std::erase(name, ' ');
    name += branch;
    // An ABN and branch run far past their length in a damaged file would make a name the
    // file system refuses, and every save fail.
    if (name.size() > kMaxBusinessNameLength) name.resize(kMaxBusinessNameLength);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !IsSafeCharacter(c); }, '_');
    return name + ".bas";
}

AmountsOwner OwnerOfAmounts(const std::filesystem::path& file, const std::string& abn,
                            const std::string& branch) {
    const std::string name = file.filename().string();
    if (platform::EqualsNoCase(name, BusinessSetupFile({}, abn, branch).filename().string()))
        return AmountsOwner::ThisBusiness;
    if (platform::EqualsNoCase(name, kDefaultSetup)) return AmountsOwner::LastSaved;
    if (platform::EqualsNoCase(name, kNoAbnSetup)) return AmountsOwner::AnotherBusiness;
    const std::string stem = file.stem().string();
    return platform::EqualsNoCase(file.extension().string(), ".bas") && !stem.empty() &&
                   platform::IsAllDigits(stem)
               ? AmountsOwner::AnotherBusiness
               : AmountsOwner::ThisBusiness;
}

const char* const kBringAmountsBack =
    "Where this business's own setup has been lost, restore a backup of one of its statements "
    "and save its setup (Save Setup & Links): that brings back the stored 1H amounts the backup "
    "holds, those its statement held when it was backed up (the amounts of the setup it was read "
    "with, and its own period's). A backup of a statement whose data file brought its own links "
    "holds its own period's amount alone, as that statement read no setup.";

void ShowAmountsLeftOut(const std::filesystem::path& file, AmountsOwner owner) {
    const std::string why = owner == AmountsOwner::LastSaved
                                ? "it is the last setup saved, which may be another business's"
                                : "by its name it is another business's setup";
    platform::DefaultPointer pointer;
    platform::ShowMessage("The setup file " + file.string() +
                          " has been used without the stored 1H amounts it holds: " + why +
                          ".\r\n\r\n" + kBringAmountsBack);
}

std::filesystem::path BusinessSetupFile(const std::filesystem::path& folder, const std::string& abn,
                                        const std::string& branch) {
    return folder / (HasNoBusinessNumber(abn, branch) ? std::string(kNoAbnSetup)
                                                      : BusinessSetupName(abn, branch));
}

std::filesystem::path DefaultSetupFile(const std::filesystem::path& folder) {
    return folder / kDefaultSetup;
}

std::optional<SetupChoice> ChooseSetupFile(const std::string& strFileName, bool bolReadPersist,
                                           const std::string& abn, const std::string& branch,
                                           enumProduct product,
                                           const std::filesystem::path& folder) {
    if (!strFileName.empty() && IsThere(strFileName)) {
        const AmountsOwner owner = OwnerOfAmounts(strFileName, abn, branch);
        if (owner == AmountsOwner::ThisBusiness)
            return SetupChoice{strFileName, bolReadPersist, std::nullopt, platform::PickedBy::User};
        return SetupChoice{strFileName, false, owner, platform::PickedBy::User};
    }
    const auto defaultSetup = DefaultSetupFile(folder);

    if (HasNoBusinessNumber(abn, branch)) {
        {
            platform::DefaultPointer pointer;
            platform::ShowMessage(
                std::string("The data file has no ABN/TFN.\r\n\r\nTo save a unique setup for this "
                            "data file enter an ABN/TFN at A2\r\n") +
                (product == enPMarbellow ? "and in the Marbellow Company Information window."
                                         : "and in the Brenmoor Company Information window."));
        }
        if (IsThere(folder / kNoAbnSetup)) return Merging(folder / kNoAbnSetup, bolReadPersist);
        // The last setup saved belongs to another statement: its 1H amounts are not this one's.
        if (IsFile(defaultSetup)) return LastSavedInstead(defaultSetup);
        return std::nullopt;
    }

    const auto business = folder / BusinessSetupName(abn, branch);
    if (IsThere(business)) return Merging(business, bolReadPersist);
    if (!IsFile(defaultSetup)) return std::nullopt;
    platform::MsgAnswer answer;
    {
        platform::DefaultPointer pointer;
        answer = platform::ShowMessage(
            "A data file with a new ABN/TFN has been opened. Do you wish to use the last saved "
            "setup ?",
            platform::MsgButtons::YesNo);
    }
    if (answer == platform::MsgAnswer::Yes) return LastSavedInstead(defaultSetup);
    return std::nullopt;
}

}  // namespace Quorvan93
