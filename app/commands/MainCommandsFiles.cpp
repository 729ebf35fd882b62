// The file commands: the file dialog routine, backup, restore and the setup files.
#include <filesystem>
#include <memory>
#include <vector>

#include "app/commands/DefaultFileNames.h"
#include "app/commands/FileCommandGuard.h"
#include "app/commands/MainCommands.h"
#include "app/commands/SaveBusinessSetup.h"
#include "data/model/CData.h"
#include "platform/ErrorBox.h"
#include "platform/FileDialogs.h"
#include "platform/FileOpening.h"
#include "platform/LinkFollowing.h"
#include "platform/ProgramFolder.h"
#include "platform/Ui.h"

namespace Quorvan {

namespace {

// The title of boxes that carry none of their own: the program's application title.
constexpr const char* kProgramTitle = "Brenmoor Quorvan for windows";
// The longest path the dialog hands back, as the desktop's dialog allowed.
constexpr std::size_t kMaxFileName = 32000;

constexpr const char* kBackupFilter = "Data File (*.bak)|*.bak";
constexpr const char* kSetupFilter = "BAS/IAS Setup file (*.bas)|*.bas";

std::string SubFolder(const char* name) {
    return (platform::ProgramFolder() / name).string() + "/";
}

// "Description (*.x)|*.x|..." as the dialog's filters; the pattern of every file ("*.*")
// becomes the one that also matches names without a point.
std::vector<std::string> DialogFilters(const std::string& filter) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= filter.size()) {
        const std::size_t bar = filter.find('|', start);
        pieces.push_back(filter.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    std::vector<std::string> filters;
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        std::string description = pieces[i].substr(0, pieces[i].find(" ("));
        const std::string& pattern = pieces[i + 1] == "*.*" ? "*" : pieces[i + 1];
        filters.push_back(description + " (" + pattern + ")");
    }
    return filters;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// The question names the file that will be replaced: through a symbolic link (the name's own or
// a folder's on its way), the file the link leads to. A link that is not followed (another
// user's in a shared folder) or that leads round in a loop is not asked about: the write refuses
// it in one box that names it and why.
bool ConfirmReplace(const std::string& path) {
    const std::filesystem::path replaced = platform::FollowLinks(path);
    if (replaced.empty()) return true;
    const std::string name = std::filesystem::path(path).filename().string();
    const std::string throughLink =
        replaced == path
            ? std::string()
            : " It " + platform::WhereItLeads(path, replaced) + ", which will be replaced.";
    return platform::AskYesNo("A file called [" + name + "] already exists." + throughLink +
                              " Are you sure you want to replace the existing file with this one?");
}

}  // namespace

std::string MainCommands::GetFileName(const FileNameRequest& request) {
    if (request.bolOfferBackup && host_.Data() && host_.DataShown() &&
        platform::AskYesNo("Do you wish to backup your activity statement data now?") &&
        !BackupData())
        return "";
    return platform::Guarded("frmMain:GetFileName", std::string(),
                             [&] { return AskForFile(request); });
}

// The Qt dialog has no file-name buffer of its own, so a path longer than the desktop dialog's
// buffer is refused here with that dialog's message.
std::string MainCommands::AskForFile(const FileNameRequest& request) {
    platform::MakeFolder(request.strFolder);
    platform::FileDialogRequest dialog;
    dialog.kind = request.bolSave ? platform::FileDialogRequest::Kind::Save
                                  : platform::FileDialogRequest::Kind::Open;
    dialog.title = request.strTitle;
    dialog.folder = request.strFolder;
    dialog.fileName = request.strFile;
    dialog.filters = DialogFilters(request.strFilter);
    dialog.defaultSuffix = request.strExt;
    const std::string path = parts_.FileDialog().Show(dialog);
    if (path.empty()) return "";
    if (path.size() > kMaxFileName) {
        platform::CurrentUi().ShowMessage(platform::MessageRequest{
            .text = "The maximum filename can only be 32000 including the path",
            .title = kProgramTitle});
        return "";
    }
    // Only where nothing stands at the name is the file missing; what is there but no file to
    // read (a folder, a named pipe, a device, a socket, a loop of links) the reader names,
    // with what it is. The name looked for is told, as the dialog may have added the default
    // extension to the one typed.
    if (request.bolMustExist && !platform::SomethingAt(path)) {
        platform::ShowMessage("The file doesn't exist.\r\n\r\nThe file " + path +
                              " could not be found.");
        return "";
    }
    if (request.bolConfirmOverwrite && Exists(path) && !ConfirmReplace(path)) return "";
    return path;
}

std::string MainCommands::SelectFile() {
    return GetFileName({.strFolder = platform::ProgramFolder().string() + "/",
                        .strFile = "*.*",
                        .strExt = "txt",
                        .strTitle = "Locate File",
                        .strFilter = "Files (*.*)|*.*",
                        .bolMustExist = true});
}

bool MainCommands::BackupData() {
    const auto data = host_.Data();
    if (!data) return false;
    const std::string path = GetFileName({.bolSave = true,
                                          .strFolder = SubFolder("Data"),
                                          .strFile = DefaultBackupName(*data->Company()),
                                          .strExt = "bak",
                                          .strTitle = "Backup BAS/IAS data",
                                          .strFilter = kBackupFilter,
                                          .bolConfirmOverwrite = true});
    if (path.empty()) return false;
    // A write that failed is a failed backup: an exit waiting for the backup stays cancelled.
    // The write has told the user why, in the one box a failure gets; the command's own
    // sentence is for an error the write did not report.
    bool written = false;
    const bool ran = RunFileCommand("An error has occured while trying to save the backup.", [&] {
        written = data->WriteFile(path);
        return true;
    });
    return ran && written;
}

void MainCommands::RestoreData() {
    const std::string path = GetFileName({.strFolder = SubFolder("Data"),
                                          .strFile = "*.bak",
                                          .strExt = "bak",
                                          .strTitle = "Restore BAS/IAS Data",
                                          .strFilter = kBackupFilter,
                                          .bolOfferBackup = true,
                                          .bolMustExist = true});
    if (path.empty()) return;
    RunFileCommand("An error has occured while trying to open the backup.", [&] {
        // The backup is read into a statement of its own, so a file the reader refuses (it
        // says why) leaves the statement shown as it was.
        auto restored = std::make_shared<Quorvan93::CData>();
        restored->Clear();
        if (restored->ReadFile(path, true)) host_.SetData(restored);
        return true;
    });
}

void MainCommands::ImportSetupFile() {
    const auto data = host_.Data();
    if (!data) return;
    const std::string path = GetFileName({.strFolder = SubFolder("Setup"),
                                          .strFile = "*.bas",
                                          .strExt = "bas",
                                          .strTitle = "Import Setup & Links",
                                          .strFilter = kSetupFilter,
                                          .bolOfferBackup = true,
                                          .bolMustExist = true});
    if (path.empty()) return;
    RunFileCommand("An error has occured while trying to open the setup.", [&] {
        data->ReadFileSetups(path, true);
        data->Refresh();
        return true;
    });
}

void MainCommands::SaveSetupFile() {
    const auto data = host_.Data();
    if (!data) return;
    const std::string path = GetFileName({.bolSave = true,
                                          .strFolder = SubFolder("Setup"),
                                          .strFile = DefaultSetupName(*data->Company()),
                                          .strExt = "bas",
                                          .strTitle = "Save Setup & Links",
                                          .strFilter = kSetupFilter,
                                          .bolConfirmOverwrite = true});
    if (path.empty()) return;
    SaveBusinessSetup(*data, path);
}

}  // namespace Quorvan
