#pragma once
// An edit box's own context menu (Undo, Redo, Cut, Copy, Paste, Delete, Select All), used as a
// user uses it: a right click on the box's window where the box is, which the window turns into
// the box's context-menu event, then a click on the item in the menu's own window. Offscreen the
// clicks go through Qt's window-system events; the OnX11 suites click on the server (xdotool).
// Every click is watched: the menu must outlive the handling of its item, whose handler runs the
// box's rule and the statement's work behind it.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>

namespace testsupport {

// The item of a box's menu by its words, without their accelerator and shortcut ("Paste",
// "Cut", "Delete", "Undo", "Redo", "Select All"); nullptr when the menu has none.
inline QAction* MenuItem(const QMenu& menu, const QString& words) {
    for (QAction* action : menu.actions()) {
        QString text = action->text();
        text = text.left(text.indexOf('\t')).remove('&');
        if (text == words) return action;
    }
    return nullptr;
}

// How a click reaches a point of a window: offscreen through Qt's window-system events, on an
// X11 server as the server's own (a function of the tests that have one).
using ClickAt = std::function<bool(QWindow& window, const QPoint& at, Qt::MouseButton button)>;

inline bool ClickOffscreen(QWindow& window, const QPoint& at, Qt::MouseButton button) {
    QTest::mouseClick(&window, button, {}, at);
    return true;
}

// What became of a click on a menu item.
struct MenuClicked {
    // The right click opened the menu, and the item is there and enabled.
    bool opened = false;
    bool enabled = false;
    // The item was there, enabled, and the menu told of its click once the item's handler was
    // over: a menu destroyed under the handler tells nothing.
    bool clicked = false;
    // The box's text changed under the item's handler.
    bool changed = false;
    // The menu deleted itself once closed.
    bool gone = false;
    // The menu was destroyed while the item's handler still ran: the menu's own code, under
    // which the handler runs, would then go on in freed memory.
    bool destroyedUnderItsHandler = false;
};

// Opens the box's menu with a right click on the box and clicks the item named; the menu is
// gone once the click is over (it deletes itself once closed). A click on an X11 server comes
// in its own time: each step waits for what it makes, at most `waitMs`.
inline MenuClicked UseBoxMenu(QLineEdit& box, const QString& item, const ClickAt& click,
                              int waitMs = 30000) {
    MenuClicked result;
    QWidget& top = *box.window();
    const QPoint onBox = box.mapTo(&top, box.rect().center());
    if (!click(*top.windowHandle(), onBox, Qt::RightButton)) return result;
    QPointer<QMenu> menu;
    const bool opened = QTest::qWaitFor(
        [&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu->isVisible() && menu->windowHandle() &&
                   menu->windowHandle()->isExposed();
        },
        waitMs);
    if (!opened) return result;
    result.opened = true;
    QAction* action = MenuItem(*menu, item);
    result.enabled = action && action->isEnabled();
    if (!result.enabled) {
        menu->close();
        result.gone = QTest::qWaitFor([&] { return menu.isNull(); }, waitMs);
        return result;
    }
    bool destroyed = false;
    QObject watch;
    QObject::connect(menu, &QObject::destroyed, &watch, [&] { destroyed = true; });
    // Connected after the box's own rule, so it runs once the rule and the statement's work
    // behind it are done, still under the item's handler.
    QObject::connect(&box, &QLineEdit::textChanged, &watch, [&] {
        result.changed = true;
        result.destroyedUnderItsHandler = result.destroyedUnderItsHandler || destroyed;
    });
    // The menu tells of the item once the item's handler is over, if it is still there.
    QObject::connect(menu, &QMenu::triggered, &watch,
                     [&](QAction* triggered) { result.clicked = triggered == action; });
    const QPoint onItem = menu->actionGeometry(action).center();
    if (!click(*menu->windowHandle(), onItem, Qt::LeftButton)) return result;
    if (!QTest::qWaitFor([&] { return result.clicked || destroyed; }, waitMs)) return result;
    result.gone = QTest::qWaitFor([&] { return menu.isNull(); }, waitMs);
    return result;
}

}  // namespace testsupport
