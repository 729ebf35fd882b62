#pragma once
// The order Tab follows through a window (its focus chain), set by hand. Qt moves a widget in
// the chain only when it takes the focus, and a widget with children only as itself, so a
// composite control is moved as its run: itself and every widget inside it.

#include <QWidget>
#include <vector>

namespace platform {

// The widget and every widget inside it, in the order the focus chain has them from it on.
std::vector<QWidget*> FocusRun(QWidget& widget);

// Puts the widgets right behind the anchor in its window's focus chain, in the order given,
// whether or not each takes the focus; their focus policies stay as they were.
void ChainFocusBehind(QWidget& anchor, const std::vector<QWidget*>& widgets);

}  // namespace platform
