#pragma once
// What the main window's commands need of the main window. The commands (backup, restore, the
// setup files, the error list, the printouts, help and About) are a class of their own,
// `MainCommands`, that the window creates with itself as this host and whose members its
// buttons and menu items call; the window keeps its own state and windows, and the commands
// reach them only through these members. A restore reads the backup into a statement of its
// own and hands it over with `SetData` only once the read succeeded, so the host never sees a
// half-read statement. The file dialog is a seam too, so that tests script the chosen paths.

#include <cstdint>
#include <memory>

namespace Quorvan93 {
class CData;
}

namespace platform {
class FileDialogs;
}

namespace Quorvan {

class ICommandHost {
public:
    virtual ~ICommandHost() = default;

    // The attached statement, or none.
    virtual std::shared_ptr<Quorvan93::CData> Data() const = 0;
    // True while the window shows a statement: data attached and its view built (not the
    // no-data state).
    virtual bool DataShown() const = 0;
    // Attaches a statement (view, page tabs, caption, error list, welcome box), or with none
    // goes to the no-data state. The window owns the statement from then on.
    virtual void SetData(std::shared_ptr<Quorvan93::CData> data) = 0;

    // The error list window, shown without making it modal.
    virtual void ShowErrorList() = 0;
    // The print disclaimer's Init: shown modally unless its "Do not show again" is ticked.
    virtual void InitPrintDisclaimer() = 0;
    // The About box, modally.
    virtual void ShowAbout() = 0;

    // The print preview window. `PreviewHasReport` is its HasReport: True when a printout is
    // being viewed and the user keeps it (the command then does nothing); otherwise it closes
    // the current preview and answers False. The others open one printout in preview.
    virtual bool PreviewHasReport() = 0;
    virtual void PreviewBASForm() = 0;
    virtual void PreviewJournal(bool bolContraAcct) = 0;
    virtual void PreviewAudit(bool bolDetailed) = 0;
    virtual void PreviewException() = 0;
    virtual void PreviewSetupDetails() = 0;

    // Help: the window's help topic, and the F1 key that opens help at the current topic (as
    // the window's IViewer members of the same names do).
    virtual std::int32_t HelpContextID() const = 0;
    virtual void HelpContextID(std::int32_t value) = 0;
    virtual void TriggerHelp() = 0;

    // The file dialogs the commands show (the Qt dialogs in the program, a script in tests).
    virtual platform::FileDialogs& FileDialog() = 0;
};

}  // namespace Quorvan
