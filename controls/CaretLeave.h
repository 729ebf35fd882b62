#pragma once
// Tells when an edit box that the user entered loses the caret for good, so that it can show
// what it holds in its finished form: a focus-out, except one caused by a menu, a list or
// another window coming to the front (the edit goes on when its window comes back), and the
// box's window moving its focus elsewhere while another window is in front (code may do that,
// and no focus-out comes then).

#include <QMetaObject>
#include <QObject>
#include <functional>

class QWidget;

namespace Widgora93 {

class CaretLeave {
public:
    CaretLeave(QWidget& box, std::function<void()> left);
    ~CaretLeave();
    CaretLeave(const CaretLeave&) = delete;
    CaretLeave& operator=(const CaretLeave&) = delete;

    // The box took the focus: false when it is still entered (its window came back).
    bool Enter();
    // Whether the box is entered: it took the focus and has not been left since.
    bool Entered() const { return entered_; }
    // A focus-out reached the box.
    void FocusOut(Qt::FocusReason reason);
    // The box is going: nothing more is told.
    void Stop();

private:
    void Leave();

    QWidget& box_;
    std::function<void()> left_;
    bool entered_ = false;
    QMetaObject::Connection windowFocus_;
};

}  // namespace Widgora93
