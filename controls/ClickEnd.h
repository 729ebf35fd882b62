#pragma once
// Runs a call once the click the user is making has been handled: at once when no mouse button
// is held, else after the release that lets the last button go has reached its control (a
// button's command, a field's entry). A modal box opened while a button is held would take the
// release, and the click the user began would never end where it began.

#include <QObject>
#include <functional>

namespace Widgora93 {

class ClickEnd : public QObject {
public:
    explicit ClickEnd(QObject& owner);

    // Replaces a call still waiting.
    void Then(std::function<void()> call);
    // The call waiting is dropped.
    void Cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> call_;
};

}  // namespace Widgora93
