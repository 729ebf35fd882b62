#pragma once
// What the main window's commands need of the main window itself: its statement and its help
// topic. The commands (backup, restore, the setup files, the error list, the printouts, help
// and About) are a class of their own, `MainCommands`, whose members the window's buttons and
// menu items call; the child windows and the file dialogs they open are the window's parts
// (MainWindowParts), so that tests script the chosen paths and record what was opened. A
// restore reads the backup into a statement of its own and hands it over with `SetData` only
// once the read succeeded, so the host never sees a half-read statement.

#include <cstdint>
#include <memory>

namespace Quorvan93 {
class CData;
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

    // Help: the window's help topic, and the F1 key that opens help at the current topic (as
    // the window's IViewer members of the same names do).
    virtual std::int32_t HelpContextID() const = 0;
    virtual void HelpContextID(std::int32_t value) = 0;
    virtual void TriggerHelp() = 0;
};

}  // namespace Quorvan
