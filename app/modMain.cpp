/*
 * Brings the program from launch to a main window ready for its message loop. The shared pictures
 * come first, then the lock, the upgrade step, the window with its disclaimer, and last the data
 * file. The data object reaches the window only after a successful read, and a failed read of a
 * browsed file ends the start instead. An exception on the way ends in one handler, which reports
 * it and starts the diagnostics program if that is present.
 */
#include "app/modMain.h"

#include <filesystem>

#include "app/CommandLine.h"
#include "app/InstanceLock.h"
#include "app/UpgradeSetup.h"
#include "app/frmMain.h"
#include "app/notices/CLibPicture.h"
#include "data/model/CData.h"
#include "platform/FileOpening.h"
#include "platform/ProgramFolder.h"
#include "platform/Ui.h"
#include "platform/qt/DetachedProgram.h"

namespace Quorvan {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSecondCopy = "Quorvan is already running.\r\nCannot load a second copy.";
constexpr const char* kCriticalError =
    "Critical error in Quorvan module.\r\nBuilding system information.";

bool AskToFind(const std::string& path) {
    platform::DefaultPointer arrow;
    return platform::AskYesNo("Cannot find the " + path +
                              " file. Do you want to find the file yourself? ");
}

// Called from the catch handler, so the file check takes an error code instead of throwing; when
// the program is absent, nothing is started.
void StartDiagnostics() {
    const fs::path program = platform::ProgramFolder() / kDiagnosticsProgram;
    std::error_code ec;
    if (fs::is_regular_file(program, ec)) platform::StartDetachedProgram(program);
}

}  // namespace

StartupOutcome Main(const std::string& commandLine, MainWindowParts& parts,
                    InstanceLock& instance) {
    platform::BusyPointer busy;
    try {
        auto data = std::make_shared<Quorvan93::CData>();
        // Every window takes its button pictures from the one holder, made before any shows.
        LibPicture() = std::make_shared<const CLibPicture>();
        const auto lock = instance.Take();
        if (lock != InstanceLock::Outcome::Taken) {
            platform::DefaultPointer arrow;
            platform::ShowMessage(lock == InstanceLock::Outcome::AnotherRuns
                                      ? std::string(kSecondCopy)
                                      : instance.Problem().toStdString());
            // A start refused is no run of the program: whoever started it is told so.
            return {nullptr, kStartRefused};
        }
        // Help pages are looked up in the program folder's Help folder.
        platform::ProgramSubFolder("Help");
        UpgradeSetup();

        // Owned inside the try block, so an exception destroys the window before the handler shows
        // its message.
        auto window = std::make_unique<frmMain>(parts);
        window->SetData(nullptr);
        window->show();
        {
            platform::DefaultPointer arrow;
            parts.ShowStartDisclaimer();
        }
        platform::CurrentUi().SetPointer(platform::kPointerHourglass);

        std::shared_ptr<Quorvan93::CData> attached;
        if (!commandLine.empty()) {
            const std::string path = DataFilePath(commandLine);
            if (platform::SomethingAt(path)) {
                // A file that exists but fails to read leaves `attached` empty, and the window
                // stays open without data.
                if (data->ReadFile(path, false)) attached = data;
            } else if (AskToFind(path)) {
                const std::string chosen = window->SelectFile();
                if (!chosen.empty()) {
                    if (!data->ReadFile(chosen, false)) {
                        // A browsed file that fails to read ends the program: no window is
                        // returned and the exit code stays 0.
                        window->Unload();
                        return {};
                    }
                    attached = data;
                }
            }
        }
        // Null when no file was named, or when a missing one was not replaced by browsing.
        window->SetData(attached);
        return {std::move(window), 0};
    } catch (...) {
        platform::MessageRequest box;
        box.text = kCriticalError;
        box.title = kApplicationTitle;
        {
            platform::DefaultPointer arrow;
            platform::CurrentUi().ShowMessage(box);
        }
        StartDiagnostics();
        return {nullptr, 1};
    }
}

}  // namespace Quorvan
