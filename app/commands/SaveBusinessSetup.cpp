#include "app/commands/SaveBusinessSetup.h"

#include "app/commands/FileCommandGuard.h"
#include "data/model/CData.h"

namespace Quorvan {

namespace {

constexpr const char* kSetupSaved = "Setup and link information has been saved.";
constexpr const char* kSaveFailed = "An error has occured while trying to save the setup.";
// Leaving, or the link window's OK, saves no setup of a restored statement: its links are the
// backup's, and saved over the business's setup they would take the place of the links the
// business has set up since.
constexpr const char* kRestoredNotSaved =
    "This statement was restored from a backup: the links changed in it are\r\n"
    "kept in its backup, not in the business's setup, which leaving does not\r\n"
    "save (File > Setup & Links > Save Setup & Links does).\r\n\r\n";

using Quorvan93::SetupFileResult;

}  // namespace

Quorvan93::SetupWrites SaveBusinessSetup(Quorvan93::CData& data, const std::string& chosenFile) {
    Quorvan93::SetupWrites writes;
    if (chosenFile.empty() && data.IsBackup()) return writes;
    // A file that cannot be written is told by the data library, with its cause; only an
    // error raised before any file is taken (the setup folder cannot be made) is told here.
    RunFileCommand(kSaveFailed, [&] {
        writes = data.WriteFileSetups(chosenFile);
        return true;
    });
    return writes;
}

std::string SavedSetupText(const Quorvan93::SetupWrites& writes, bool restoredFromBackup) {
    if (restoredFromBackup && writes.files.empty()) return kRestoredNotSaved;
    if (writes.AllWritten()) return std::string(kSetupSaved) + "\r\n\r\n";
    // Nothing taken: an error told before any file was.
    if (writes.files.empty()) return "";
    std::string notSaved;
    std::string written;
    for (const auto& [file, result, refusal] : writes.files) {
        const std::string name = file.filename().string();
        if (result == SetupFileResult::Written)
            written += (written.empty() ? "" : " and ") + name;
        else if (result == SetupFileResult::LeftAsRefused && refusal.empty())
            notSaved += "The setup file " + name + " is damaged and has not been saved.\r\n";
        else if (result == SetupFileResult::LeftAsRefused)
            notSaved += "The setup file " + name + " has not been saved: it " + refusal + ".\r\n";
        else
            notSaved += "The setup file " + name + " has not been saved.\r\n";
    }
    if (!written.empty())
        notSaved += "Setup and link information has been saved in " + written + ".\r\n";
    return notSaved + "\r\n";
}

}  // namespace Quorvan
