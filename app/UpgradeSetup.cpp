#include "app/UpgradeSetup.h"

#include <filesystem>
#include <vector>

#include "common/CRegistry.h"
#include "platform/ErrorBox.h"
#include "platform/FileErrors.h"
#include "platform/FileOpening.h"
#include "platform/FileSaver.h"
#include "platform/ProgramFolder.h"
#include "platform/Ui.h"

namespace Quorvan {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUpgradeQuestion =
    "Brenmoor Quorvan has detected that you have used a previous version of Quorvan.\r\n\r\n"
    "Would you like to upgrade previous Quorvan setup files?";

bool HoldsFiles(const fs::path& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec)) return true;
    return false;
}

// The default value of a class-registration key; empty when the key or value is missing or
// cannot be read.
std::string ClassesDefaultValue(const std::string& key) {
    return platform::Guarded(platform::kQuietly, std::string(), [&]() -> std::string {
        Sysmora93::CRegistry registry;
        registry.AutoCreate(false);
        registry.root(Sysmora93::HkeyClassRoot);
        registry.key(key);
        registry.Refresh();
        if (registry.ValueCount() <= 0) return "";
        return registry.GetValue(platform::Variant(std::string()));
    });
}

// The Setup folder beside the older version's library, when it exists.
std::string OlderSetupFolder() {
    const std::string identifier = ClassesDefaultValue("QuorvanDLL20.clsData\\clsid");
    if (identifier.empty()) return "";
    const std::string library = ClassesDefaultValue("CLSID\\" + identifier + "\\InProcServer32");
    if (library.empty()) return "";
    std::string folder = FolderOf(library);
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    folder += "/Setup/";
    std::error_code ec;
    return fs::is_directory(folder, ec) ? folder : "";
}

// The setup files of an older version: its files whose names end in ".bas" (that spelling
// only).
std::vector<fs::path> SetupFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && ExtensionOf(entry.path().filename().string()) == ".bas")
            files.push_back(entry.path());
    return files;
}

// Copies an older setup file into the program's Setup folder as every file is written (the one
// saver, FileSaver.h): never through another user's link laid in a shared Setup, nor in place of
// their file. The older file is one the program picked by itself, so another user's file in a
// shared older Setup folder is not read either.
void CopySetupFile(const fs::path& file, const fs::path& setupFolder) {
    platform::FileRefusal refusal;
    const auto bytes = platform::ReadWholeFile(file, refusal, platform::PickedBy::Program);
    if (!bytes) throw platform::CannotRead(file, refusal);
    if (auto failure =
            platform::SaveFile(setupFolder / file.filename(), *bytes, platform::kErrDeviceIO))
        throw *failure;
}

}  // namespace

std::string FolderOf(const std::string& path) {
    const auto last = path.find_last_of("\\/");
    return last == std::string::npos ? "" : path.substr(0, last + 1);
}

std::string ExtensionOf(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot);
}

void UpgradeSetup() {
    platform::Guarded("modMain:UpgradeSetup", [&] {
        const fs::path setupFolder = platform::ProgramFolder() / "Setup";
        if (HoldsFiles(setupFolder)) return;
        // The offer tells the user a previous version was used: it is made only where that
        // version's setup files are found, on the first start or any later one.
        const std::string older = OlderSetupFolder();
        if (older.empty()) return;
        const std::vector<fs::path> files = SetupFilesIn(older);
        if (files.empty() || !platform::AskYesNo(kUpgradeQuestion)) return;
        fs::create_directories(setupFolder);
        for (const fs::path& file : files) CopySetupFile(file, setupFolder);
    });
}

}  // namespace Quorvan
