#pragma once
// Holds back a window's painting for a scope, so that a change of many steps shows at once.
// Where the work lets the event loop run meanwhile, Qt spends the repaint already asked for
// without drawing and asks for none again: the window is repainted when the hold ends.

#include <QWidget>

namespace Quorvan {

class PaintingHeld {
public:
    explicit PaintingHeld(QWidget& widget) : widget_(widget) { widget_.setUpdatesEnabled(false); }
    ~PaintingHeld() {
        widget_.setUpdatesEnabled(true);
        widget_.repaint();
    }
    PaintingHeld(const PaintingHeld&) = delete;
    PaintingHeld& operator=(const PaintingHeld&) = delete;

private:
    QWidget& widget_;
};

}  // namespace Quorvan
