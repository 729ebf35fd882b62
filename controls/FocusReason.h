#pragma once
// A list dropping down or closing, a menu, the menu bar taking the keys (Alt, a menu's access
// key), or the window coming back to the front sends focus events, but the user has not moved
// to another control of the form: an edit goes on when the focus comes back.

#include <Qt>

namespace Widgora93 {

inline bool MovesFocusOnTheForm(Qt::FocusReason reason) {
    return reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason &&
           reason != Qt::ActiveWindowFocusReason;
}

}  // namespace Widgora93
