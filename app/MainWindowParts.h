#pragma once
// What the main window asks of the pieces that plug into it: the view factory, the window
// settings, the notices, the error list, the print preview, the link dialog and the commands
// behind the exit and the start-up file chooser. The program's wiring (MainWindowWiring)
// implements every member; a test derives a fake that records what it looks at. A member left
// as it is here is a piece not wired in: the window then does without it (no settings
// restored, no box shown, no file chosen, no backup written, no file dialog).

#include <memory>
#include <string>

#include "platform/Currency.h"
#include "platform/FileDialogs.h"

class QWidget;

namespace Quorvan93 {
class CData;
}

namespace Panora93 {
class IView;
}

namespace Quorvan {

class frmMain;

class MainWindowParts {
public:
    virtual ~MainWindowParts() = default;
    // The parts of a window that has none plugged in.
    static MainWindowParts& Unwired();

    // Creates the child windows and connects the commands, first thing in the window's load.
    virtual void LoadChildWindows(frmMain& /*window*/) {}
    // A new view for the ProgID whose control is a child of the parent; none when there is no
    // view of that ProgID. The statement views' own factory unless a test gives its own.
    virtual Panora93::IView* CreateView(const std::string& progId, QWidget* parent);
    // Sizes the main window and its child windows from the stored settings.
    virtual void RetrieveSettings() {}
    // Stores them; called only when the exit goes ahead.
    virtual void PersistSettings() {}
    // Asks for a file and writes the backup; true only when it was written.
    virtual bool BackupData() { return false; }
    // The start-up file chooser; an empty text when the user cancels.
    virtual std::string SelectFile() { return {}; }
    // The error list takes the statement's findings (none: lets go of the last statement's).
    virtual void LogErrors(const std::shared_ptr<Quorvan93::CData>& /*data*/) {}
    // The welcome box, shown modally when its "Do not show again" box is clear.
    virtual void ShowWelcome() {}
    // The start-up disclaimer, shown modally unless the user asked not to see it again.
    virtual void ShowStartDisclaimer() {}
    // The link dialog for a cell, modally, with the cell's amount.
    virtual void OpenLinkDialog(const std::string& /*cell*/, platform::Currency /*amount*/,
                                const std::shared_ptr<Quorvan93::CData>& /*data*/) {}
    // The child windows go, in the order the program closes them.
    virtual void UnloadChildWindows() {}

    // What the commands open (MainCommands): the error list, shown without making it modal;
    // the print disclaimer's Init, shown modally unless its "Do not show again" is ticked; the
    // About box, modally.
    virtual void ShowErrorList() {}
    virtual void InitPrintDisclaimer() {}
    virtual void ShowAbout() {}
    // The print preview window. `PreviewHasReport` is its HasReport: True when a printout is
    // being viewed and the user keeps it (the command then does nothing); otherwise it closes
    // the current preview and answers False. The others open one printout in preview.
    virtual bool PreviewHasReport() { return false; }
    virtual void PreviewBASForm() {}
    virtual void PreviewJournal(bool /*bolContraAcct*/) {}
    virtual void PreviewAudit(bool /*bolDetailed*/) {}
    virtual void PreviewException() {}
    virtual void PreviewSetupDetails() {}
    // The file dialogs the commands show (the Qt dialogs in the program, a script in tests); a
    // command that needs one before the program gave its dialogs fails as a dialog would.
    virtual platform::FileDialogs& FileDialog();
};

}  // namespace Quorvan
