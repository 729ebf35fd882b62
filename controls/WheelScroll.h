#pragma once
// The wheel scrolls a sheet wherever the pointer is over it, as its scroll bars do: a wheel
// event that the controls on the sheet leave to their parents (fields, labels, reason lists)
// reaches the frame around the sheet and goes on to the bar of its direction. The frame is the
// one place that takes the wheel, so no control has to pass it on.

#include <QObject>

class QScrollBar;
class QWidget;

namespace Widgora93 {

class WheelScroll : public QObject {
public:
    // Listens to `frame` for as long as `frame` lives.
    WheelScroll(QWidget& frame, QScrollBar& vertical, QScrollBar& horizontal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollBar& vertical_;
    QScrollBar& horizontal_;
    bool forwarding_ = false;
};

}  // namespace Widgora93
