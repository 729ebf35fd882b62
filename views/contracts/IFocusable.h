#pragma once
// A view or section that the Tab key enters from outside: forwards lands on its first
// control, backwards (Shift+Tab) on its last.

namespace Panora93 {

class IFocusable {
public:
    virtual ~IFocusable() = default;
    virtual void FirstControl() = 0;
    virtual void LastControl() = 0;
};

}  // namespace Panora93
