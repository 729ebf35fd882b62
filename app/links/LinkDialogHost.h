#pragma once
// What the link dialog needs of the window that opens it: the main window brings a cell into
// view and knows the help topic of the field whose link button was pressed.

#include <cstdint>
#include <string>

namespace Quorvan {

class LinkDialogHost {
public:
    virtual ~LinkDialogHost() = default;
    // Brings the cell into view and focuses it, as the main window's SelectCell does.
    virtual void SelectCell(std::string cell) = 0;
    // The help topic of the field in focus when the dialog opens.
    virtual std::int32_t HelpContextID() const = 0;
};

}  // namespace Quorvan
