#pragma once
// What the error list needs of the main window.

#include <string>

namespace Quorvan {

class ErrorListHost {
public:
    virtual ~ErrorListHost() = default;
    // Shows the statement page holding the field and focuses it. The view may rewrite the
    // name ("7Z" becomes "7D").
    virtual void SelectCell(std::string& cell) = 0;
    // Gives the focus back to the main window when the list closes.
    virtual void SetFocus() = 0;
};

}  // namespace Quorvan
