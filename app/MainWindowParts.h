#pragma once
// What the main window calls of the pieces that plug into it: the view factory, the window
// settings, the notices, the error list, the link dialog and the commands behind the exit and
// the start-up file chooser. A hook left empty is a piece not wired in: the window then does
// without it (no settings restored, no box shown, no file chosen, no backup written).

#include <functional>
#include <memory>
#include <string>

#include "platform/Currency.h"
#include "platform/FileDialogs.h"
#include "views/statements/ViewFactory.h"

class QWidget;

namespace Quorvan93 {
class CData;
}

namespace Quorvan {

class frmMain;

struct MainWindowHooks {
    // Creates the child windows and connects the commands, first thing in the window's load.
    std::function<void(frmMain& window)> loadChildWindows;
    // The program was closed normally on this account before.
    std::function<bool()> hasRun;
    // A new view for the ProgID whose control is a child of the parent; none when there is no
    // view of that ProgID.
    std::function<Panora93::IView*(const std::string& progId, QWidget* parent)> createView =
        Panora93::CreateView;
    // Sizes the main window and its child windows from the stored settings.
    std::function<void()> retrieveSettings;
    // Stores them; called only when the exit goes ahead.
    std::function<void()> persistSettings;
    // Asks for a file and writes the backup; true only when it was written.
    std::function<bool()> backupData;
    // The start-up file chooser; an empty text when the user cancels.
    std::function<std::string()> selectFile;
    // The error list takes the statement's findings.
    std::function<void(const std::shared_ptr<Quorvan93::CData>&)> logErrors;
    // The welcome box, shown modally when its "Do not show again" box is clear.
    std::function<void()> showWelcome;
    // The start-up disclaimer, shown modally unless the user asked not to see it again.
    std::function<void()> showStartDisclaimer;
    // The link dialog for a cell, modally, with the cell's amount.
    std::function<void(const std::string& cell, platform::Currency amount,
                       const std::shared_ptr<Quorvan93::CData>& data)>
        openLinkDialog;
    // The child windows go, in the order the program closes them.
    std::function<void()> unloadChildWindows;

    // What the commands open: the error list (not modal), the print disclaimer, the About box.
    std::function<void()> showErrorList;
    std::function<void()> initPrintDisclaimer;
    std::function<void()> showAbout;
    // The print preview: whether it holds a printout the user keeps, and one printout opened.
    enum class Printout {
        BASForm,
        Journal,
        JournalContra,
        AuditSummary,
        AuditDetail,
        Exception,
        SetupDetails
    };
    std::function<bool()> previewHasReport;
    std::function<void(Printout)> preview;
    // The file dialogs the commands show; none until the program installs its own.
    std::shared_ptr<platform::FileDialogs> fileDialogs;
};

}  // namespace Quorvan
