#pragma once
// A section holding editable cells, which can put the focus on the control of one of them.

#include <string>

namespace Panora93 {

class ISelectable {
public:
    virtual ~ISelectable() = default;
    // Focuses the cell's Setup button when it has an enabled one, else its field; a failure to
    // focus is ignored.
    virtual void SelectCell(const std::string& cell) = 0;
};

}  // namespace Panora93
