#include "app/UpgradeSetup.h"

#include <filesystem>

#include "common/CRegistry.h"
#include "platform/ErrorBox.h"
#include "platform/ProgramFolder.h"
#include "platform/Ui.h"

namespace Quorvan {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUpgradeQuestion =
    "Brenmoor Quorvan has detected that you have used a previous version of Quorvan.\r\n\r\n"
    "Would you like to upgrade previous Quorvan setup files?";
constexpr const char* kFolderTitle =
    "Please select the folder containing your previous version Quorvan setup files.";
constexpr const char* kReselectQuestion =
    "No Quorvan setup files were detected within the selected folder.\r\n\r\n"
    "Would you like to reselect the folder containing previous Quorvan version\r\n"
    "setup files?";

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

// Copies the candidate's ".bas" files (that spelling only) over any of the same name; answers
// how many were copied.
int CopySetupFiles(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    int copied = 0;
    for (const auto& entry : fs::directory_iterator(from)) {
        if (!entry.is_regular_file()) continue;
        if (ExtensionOf(entry.path().filename().string()) != ".bas") continue;
        fs::copy_file(entry.path(), to / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
        ++copied;
    }
    return copied;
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

void UpgradeSetup(bool hasRun) {
    platform::Guarded("modMain:UpgradeSetup", [&] {
        const fs::path setupFolder = platform::ProgramFolder() / "Setup";
        if (HoldsFiles(setupFolder) || !hasRun) return;
        if (!platform::AskYesNo(kUpgradeQuestion)) return;
        std::string candidate = OlderSetupFolder();
        while (true) {
            if (candidate.empty()) {
                candidate = platform::CurrentUi().BrowseForFolder(kFolderTitle);
                if (candidate.empty()) return;
            }
            if (candidate.back() != '/') candidate += '/';
            if (CopySetupFiles(candidate, setupFolder) > 0) return;
            if (!platform::AskYesNo(kReselectQuestion)) return;
            candidate.clear();
        }
    });
}

}  // namespace Quorvan
