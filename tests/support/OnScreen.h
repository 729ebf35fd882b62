#pragma once
// What an X11 server shows of a widget against what the widget draws now: a repaint that was
// swallowed leaves the two apart.

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace testsupport {

inline QImage OnScreen(QWidget& widget) {
    QWidget& window = *widget.window();
    const QPoint at = widget.mapTo(&window, QPoint(0, 0));
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline QImage Drawn(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline bool ShowsAsDrawn(QWidget& widget) { return OnScreen(widget) == Drawn(widget); }

}  // namespace testsupport
