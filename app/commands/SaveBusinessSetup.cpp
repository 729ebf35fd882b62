#include "app/commands/SaveBusinessSetup.h"

#include "app/commands/FileCommandGuard.h"
#include "data/model/CData.h"

namespace Quorvan {

namespace {

constexpr const char* kSetupSaved = "Setup and link information has been saved.";
constexpr const char* kSaveFailed = "An error has occured while trying to save the setup.";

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

std::string SavedSetupText(const Quorvan93::SetupWrites& writes) {
    if (writes.AllWritten()) return std::string(kSetupSaved) + "\r\n\r\n";
    std::string leftAlone;
    std::string written;
    for (const auto& [file, result] : writes.files) {
        const std::string name = file.filename().string();
        if (result == SetupFileResult::LeftAsRefused)
            leftAlone += "The setup file " + name + " is damaged and has not been saved.\r\n";
        else if (result == SetupFileResult::Written)
            written += (written.empty() ? "" : " and ") + name;
    }
    // Without a file left alone, a failed write has been told and nothing is claimed.
    if (leftAlone.empty()) return "";
    if (!written.empty())
        leftAlone += "Setup and link information has been saved in " + written + ".\r\n";
    return leftAlone + "\r\n";
}

}  // namespace Quorvan
