// The main window's exit: the setup saved, the backup offered, the window settings kept only
// when the exit goes ahead, and the close that a desktop shut-down never waits for.
#include <QCloseEvent>

#include "app/StatementAtExit.h"
#include "app/commands/SaveBusinessSetup.h"
#include "app/frmMain.h"
#include "app/notices/CLibPicture.h"
#include "data/model/CData.h"
#include "platform/Ui.h"

namespace Quorvan {

namespace {

constexpr const char* kRecommendBackup =
    "We recommend that you also save your activity statement data before\r\n"
    "exiting Quorvan. Backing up activity statement data allows you to recall\r\n"
    "activity statement data at a later time.\r\n\r\n"
    "Do you wish to backup your activity statement data?";
constexpr const char* kBackupTitle = "Backup Activity Statement Data";

}  // namespace

bool frmMain::ConfirmExit() {
    if (!CommandMayStart()) return false;
    bool result = true;
    if (mData) {
        // The question opens with what the save did; a file it could not write is not
        // claimed as saved, and the user can still back the statement up.
        const auto saved = SaveBusinessSetup(*mData);
        if (ShowsData()) {
            platform::MessageRequest prompt;
            prompt.text = SavedSetupText(saved, mData->IsBackup()) + kRecommendBackup;
            prompt.title = kBackupTitle;
            prompt.buttons = platform::MsgButtons::YesNoCancel;
            prompt.icon = platform::MsgIcon::Question;
            switch (platform::CurrentUi().ShowMessage(prompt)) {
                case platform::MsgAnswer::Yes:
                    result = parts_.BackupData();
                    break;
                case platform::MsgAnswer::Cancel:
                    return false;
                default:
                    break;
            }
        }
    }
    if (result) parts_.PersistSettings();
    return result;
}

bool frmMain::QueryUnload(UnloadMode mode) {
    switch (mode) {
        case UnloadMode::FormCode:
            return false;
        case UnloadMode::AppWindows:
            // The desktop is going: the questions are asked, the answer cannot stop it, and
            // the close that follows asks nothing more.
            ConfirmExit();
            unloadingFromCode_ = true;
            return false;
        default:
            return !ConfirmExit();
    }
}

void frmMain::ExitCommand() {
    if (ConfirmExit()) Unload();
}

void frmMain::Unload() {
    unloadingFromCode_ = true;
    close();
}

void frmMain::closeEvent(QCloseEvent* event) {
    const UnloadMode mode = unloadingFromCode_ ? UnloadMode::FormCode : UnloadMode::FormControlMenu;
    unloadingFromCode_ = false;
    if (QueryUnload(mode)) {
        event->ignore();
        return;
    }
    event->accept();
    Form_Unload();
}

void frmMain::Form_Unload() {
    parts_.UnloadChildWindows();
    CreateView(false);
    // The main window's unload is the program's end.
    KeepToProcessEnd(std::move(mData));
    LibPicture().reset();
}

}  // namespace Quorvan
