/*
 * Gives small windows their font and picture buttons, and places and activates top-level windows.
 * Both centring functions end in CentreOn, which differs only in the area it is handed.
 * BringForward is the one call that can hold its caller up, since it runs a nested event loop
 * until the window is active or the wait ends.
 */
#include "app/WindowParts.h"

#include <QApplication>
#include <QEventLoop>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "platform/qt/QtColour.h"
#include "platform/qt/QtFont.h"

namespace Quorvan {

QFont DialogFont(double points, bool bold) {
    return platform::DesignFont("MS Sans Serif", points, bold);
}

QToolButton* NewPictureButton(QWidget& parent, const platform::ControlRow& row,
                              const QPixmap& picture) {
    auto* button = platform::MakeControl<QToolButton>(parent, row);
    ShowPicture(*button, picture);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

void ShowPicture(QToolButton& button, const QPixmap& picture) {
    button.setIcon(QIcon(picture));
    // Without an explicit size Qt would fit the icon to the style's default and shrink a larger
    // picture.
    button.setIconSize(picture.size());
    button.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

namespace {

// How long a window waits for the window system to make it the active one.
constexpr int kActivationWaitMs = 1000;

// Measures with the frame, since move() places a top-level window by its frame's corner: a 400 by
// 300 frame in a 1920 by 1040 area at 0,0 goes to 760,370.
void CentreOn(QWidget& window, const QRect& area) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(area.center());
    window.move(frame.topLeft());
}

}  // namespace

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen) CentreOn(window, screen->availableGeometry());
}

void CentreOnOwner(QWidget& window) {
    const QWidget* owner = window.parentWidget();
    // A hidden owner counts as none.
    if (owner && owner->isVisible())
        CentreOn(window, owner->frameGeometry());
    else
        CentreOnScreen(window);
}

void BringForward(QWidget& window) {
    if (!window.isVisible()) return;
    window.raise();
    if (window.isActiveWindow()) return;
    window.activateWindow();
    // The window system answers in its own time; input waits meanwhile, as while the program
    // yields.
    QEventLoop waiting;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &waiting, [&] {
        if (window.isActiveWindow()) waiting.quit();
    });
    QTimer::singleShot(kActivationWaitMs, &waiting, &QEventLoop::quit);
    // Timers and other events still run in here, so the caller's state may change before this
    // returns.
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace Quorvan
