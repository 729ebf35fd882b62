#include "controls/WheelScroll.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <cstdlib>

#include "platform/ScopedFlag.h"

namespace Widgora93 {

WheelScroll::WheelScroll(QWidget& frame, QScrollBar& vertical, QScrollBar& horizontal)
    : QObject(&frame), vertical_(vertical), horizontal_(horizontal) {
    frame.installEventFilter(this);
}

bool WheelScroll::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    // A bar at its end leaves the wheel to its parents, the frame among them.
    if (forwarding_) return true;
    const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
    // A tilt of the wheel, or a sideways swipe, goes across.
    QScrollBar& bar = std::abs(delta.x()) > std::abs(delta.y()) ? horizontal_ : vertical_;
    const platform::ScopedFlag forwarding(forwarding_);
    QCoreApplication::sendEvent(&bar, event);
    return true;
}

}  // namespace Widgora93
