#include "controls/ClickEnd.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <utility>

namespace Widgora93 {

ClickEnd::ClickEnd(QObject& owner) : QObject(&owner) {}

void ClickEnd::Then(std::function<void()> call) {
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        Cancel();
        call();
        return;
    }
    call_ = std::move(call);
    QCoreApplication::instance()->installEventFilter(this);
}

void ClickEnd::Cancel() {
    call_ = nullptr;
    QCoreApplication::instance()->removeEventFilter(this);
}

// The release reaches the application's filters before its window and control: the call is
// queued behind it, so that it runs once the release has done its work.
bool ClickEnd::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
        QCoreApplication::instance()->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (auto call = std::exchange(call_, nullptr)) call();
            },
            Qt::QueuedConnection);
    }
    return false;
}

}  // namespace Widgora93
