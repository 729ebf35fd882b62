#include "app/FirstPaintQuit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace Quorvan {

namespace {

// Sections fill the view edge to edge, so Qt may paint only them and never the view itself:
// a paint anywhere inside the view counts.
bool InsideView(QObject* watched) {
    if (!watched->isWidgetType()) return false;
    for (auto* widget = static_cast<QWidget*>(watched); widget; widget = widget->parentWidget())
        if (widget->objectName() == "aView") return true;
    return false;
}

}  // namespace

FirstPaintQuit::FirstPaintQuit() { qApp->installEventFilter(this); }

bool FirstPaintQuit::eventFilter(QObject* watched, QEvent* event) {
    // The rest of the view paints in the same pass; leaving the loop waits for it.
    if (!painted_ && event->type() == QEvent::Paint && InsideView(watched)) {
        painted_ = true;
        QCoreApplication::quit();
    }
    return false;
}

}  // namespace Quorvan
