#pragma once
// What the child windows (the error list, the print preview, the link dialog) need of the main
// window. The program's wiring (MainWindowWiring) implements it; the child windows' tests share
// one fake that records what is asked.

#include <cstdint>
#include <string>

namespace Panora93 {
class IView;
}

namespace Quorvan {

class ChildWindowHost {
public:
    virtual ~ChildWindowHost() = default;
    // Shows the statement page holding the field and focuses it. The view may rewrite the
    // name ("7Z" becomes "7D").
    virtual void SelectCell(std::string& cell) = 0;
    // Gives the focus back to the main window when the error list closes.
    virtual void SetFocus() = 0;
    // The view of the statement shown, which draws every printout; none while no statement is
    // shown.
    virtual Panora93::IView* View() = 0;
    // Where a child window's command that acts on the statement (the preview's Print) starts,
    // as the main window's own do: false when it may not go on.
    virtual bool CommandMayStart() = 0;
    // The help topic of the field in focus, which the link dialog opens on F1.
    virtual std::int32_t HelpContextID() const = 0;
};

}  // namespace Quorvan
