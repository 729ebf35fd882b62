/*
 * Reports once per entry that the caret has left a box, on the box's own focus-out or the window's
 * change of focus object, whichever comes first.
 */
#include "controls/CaretLeave.h"

#include <QMenuBar>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "controls/FocusReason.h"

namespace Widgora93 {

CaretLeave::CaretLeave(QWidget& box, std::function<void()> left)
    : box_(box), left_(std::move(left)) {}

// The connected lambda holds this, and box_ may outlive it.
CaretLeave::~CaretLeave() { Stop(); }

bool CaretLeave::Enter() {
    if (entered_) return false;
    entered_ = true;
    if (QWindow* handle = box_.window()->windowHandle())
        windowFocus_ =
            QObject::connect(handle, &QWindow::focusObjectChanged, &box_, [this](QObject* now) {
                // The menu bar taking the keys is a menu opening, no move (MovesFocusOnTheForm).
                if (now != &box_ && !qobject_cast<QMenuBar*>(now)) Leave();
            });
    return true;
}

void CaretLeave::FocusOut(Qt::FocusReason reason) {
    if (MovesFocusOnTheForm(reason)) Leave();
}

void CaretLeave::Stop() {
    entered_ = false;
    QObject::disconnect(windowFocus_);
}

void CaretLeave::Leave() {
    if (!entered_) return;
    // Disarmed before the callback, so a focus move made inside left_ cannot report the same entry
    // again.
    Stop();
    left_();
}

}  // namespace Widgora93
