#pragma once
// What the print preview needs of the main window: the view of the statement shown, which
// draws every printout.

namespace Panora93 {
class IView;
}

namespace Quorvan {

class PreviewHost {
public:
    virtual ~PreviewHost() = default;
    // None while no statement is shown.
    virtual Panora93::IView* View() = 0;
};

}  // namespace Quorvan
