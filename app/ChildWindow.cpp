/*
 * Turns a child window's Qt events into the two calls its subclasses answer: a resize runs LayOut,
 * and a close request is refused and handed to CloseRequested.
 */
#include "app/ChildWindow.h"

#include <QCloseEvent>

#include "app/WindowParts.h"

namespace Quorvan {

ChildWindow::ChildWindow(QWidget* mainWindow, const platform::ControlRow& window,
                         FirstPlace firstPlace)
    : QWidget(mainWindow, Qt::Window), firstPlace_(firstPlace) {
    setObjectName(platform::ToQString(window.name));
    setWindowTitle(platform::ToQString(window.caption));
    if (mainWindow) setWindowIcon(mainWindow->windowIcon());
    setFont(DialogFont());
    FillWith(*this, kDesktopColour);
    // Qt holds back the resize event of a hidden window until it is shown, so LayOut does not run
    // from here, before the subclass is built.
    resize(platform::TwipsToPixels(window.place).size());
}

void ChildWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOut();
}

// A window hidden and shown again keeps its place, since shownBefore_ stays set.
void ChildWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownBefore_) return;
    shownBefore_ = true;
    if (firstPlace_ == FirstPlace::CentredOnOwner)
        CentreOnOwner(*this);
    else
        CentreOnScreen(*this);
}

void ChildWindow::closeEvent(QCloseEvent* event) {
    // The window lives as long as the main window: a close request never unloads it.
    event->ignore();
    CloseRequested();
}

}  // namespace Quorvan
