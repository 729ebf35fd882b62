#include "app/FirstPaintQuit.h"

#include <QCoreApplication>
#include <QEvent>

namespace Quorvan {

FirstPaintQuit::FirstPaintQuit() { qApp->installEventFilter(this); }

bool FirstPaintQuit::eventFilter(QObject* watched, QEvent* event) {
    // The view's children paint in the same pass, after it; leaving the loop waits for them.
    if (!painted_ && event->type() == QEvent::Paint && watched->objectName() == "aView") {
        painted_ = true;
        QCoreApplication::quit();
    }
    return false;
}

}  // namespace Quorvan
