#pragma once
// Keys by their X11 names, as xdotool takes them ("3", "a", "period", "comma", "minus", "space",
// "BackSpace", "Delete", "Home", "End", "Left", "Up", "Down", "shift+Left", "shift+Home",
// "Return", "Escape", "ctrl+a", "ctrl+c", "ctrl+v", "Tab", "shift+Tab"), sent to the focused
// control: offscreen as Qt key events carrying the texts an X11 keyboard gives them, on an X11
// server as the server's own key events (xdotool).

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <vector>

namespace apptest {

using Keys = std::vector<QString>;

// False when no control has the focus, or for a key this list does not name.
inline bool SendKeysOffscreen(const Keys& keys) {
    struct Named {
        const char* name;
        Qt::Key key;
        char16_t text;
        Qt::KeyboardModifiers modifiers;
    };
    static const Named kNamed[] = {
        {"period", Qt::Key_Period, u'.', Qt::NoModifier},
        {"comma", Qt::Key_Comma, u',', Qt::NoModifier},
        {"minus", Qt::Key_Minus, u'-', Qt::NoModifier},
        {"space", Qt::Key_Space, u' ', Qt::NoModifier},
        {"Home", Qt::Key_Home, 0, Qt::NoModifier},
        {"End", Qt::Key_End, 0, Qt::NoModifier},
        {"Left", Qt::Key_Left, 0, Qt::NoModifier},
        {"Up", Qt::Key_Up, 0, Qt::NoModifier},
        {"Down", Qt::Key_Down, 0, Qt::NoModifier},
        {"Return", Qt::Key_Return, u'\r', Qt::NoModifier},
        {"Escape", Qt::Key_Escape, 0x1b, Qt::NoModifier},
        {"shift+Left", Qt::Key_Left, 0, Qt::ShiftModifier},
        {"shift+Home", Qt::Key_Home, 0, Qt::ShiftModifier},
        {"ctrl+c", Qt::Key_C, 0x03, Qt::ControlModifier},
        {"ctrl+v", Qt::Key_V, 0x16, Qt::ControlModifier},
        {"shift+Insert", Qt::Key_Insert, 0, Qt::ShiftModifier},
        {"ctrl+shift+Insert", Qt::Key_Insert, 0, Qt::ControlModifier | Qt::ShiftModifier},
        {"F18", Qt::Key_F18, 0, Qt::NoModifier},
        {"XF86Paste", Qt::Key_Paste, 0, Qt::NoModifier},
        {"BackSpace", Qt::Key_Backspace, 0x08, Qt::NoModifier},
        {"Delete", Qt::Key_Delete, 0x7f, Qt::NoModifier},
        {"ctrl+a", Qt::Key_A, 0x01, Qt::ControlModifier},
        {"Tab", Qt::Key_Tab, u'\t', Qt::NoModifier},
        {"shift+Tab", Qt::Key_Backtab, u'\t', Qt::ShiftModifier},
    };
    for (const QString& key : keys) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused) return false;
        const Named* named = nullptr;
        for (const Named& n : kNamed)
            if (key == QLatin1String(n.name)) named = &n;
        if (named)
            QTest::sendKeyEvent(QTest::Click, focused, named->key,
                                named->text ? QString(QChar(named->text)) : QString(),
                                named->modifiers);
        else if (key.size() == 1)
            QTest::keyClick(focused, key.at(0).toLatin1());
        else
            return false;
    }
    return true;
}

// The keys that paste on this platform, every binding of QKeySequence::Paste, by their X11
// names ("ctrl+v", "shift+Insert", on X11 "ctrl+shift+Insert" and "F18" too); a binding of a key
// this list does not name is given as its Qt text, which no key sends, and fails the test.
inline Keys PasteKeys() {
    Keys keys;
    for (const QKeySequence& binding : QKeySequence::keyBindings(QKeySequence::Paste)) {
        const QKeyCombination key = binding[0];
        QString name;
        if (key.keyboardModifiers() & Qt::ControlModifier) name += "ctrl+";
        if (key.keyboardModifiers() & Qt::ShiftModifier) name += "shift+";
        switch (key.key()) {
            case Qt::Key_V:
                name += "v";
                break;
            case Qt::Key_Insert:
                name += "Insert";
                break;
            case Qt::Key_F18:
                name += "F18";
                break;
            case Qt::Key_Paste:
                name += "XF86Paste";
                break;
            default:
                name = binding.toString();
        }
        keys.push_back(name);
    }
    return keys;
}

// How long a window, a key or a click may take to come on a loaded machine before a test gives
// up.
inline constexpr int kWindowWaitMs = 30000;

inline bool XdotoolInstalled() { return !QStandardPaths::findExecutable("xdotool").isEmpty(); }

// False when xdotool fails.
inline bool SendKeysOnX11(const Keys& keys) {
    QStringList arguments{"key", "--clearmodifiers"};
    for (const QString& key : keys) arguments << key;
    return QProcess::execute("xdotool", arguments) == 0;
}

// Counts the key and button releases the server delivers to the program's windows, so that a
// test waits until the keys and clicks it sent have arrived, not for a time.
class ArrivedInput : public QObject {
public:
    ArrivedInput() { QCoreApplication::instance()->installEventFilter(this); }
    ~ArrivedInput() override { QCoreApplication::instance()->removeEventFilter(this); }
    ArrivedInput(const ArrivedInput&) = delete;
    ArrivedInput& operator=(const ArrivedInput&) = delete;

    // Whether `count` releases have arrived, within the time a loaded machine may take; the
    // work they started is done.
    bool Reach(int count) {
        const bool reached = QTest::qWaitFor([&] { return released >= count; }, kWindowWaitMs);
        QCoreApplication::processEvents();
        return reached;
    }

    // Sends the keys on the X server and waits until each has arrived (every key of a chord,
    // "ctrl+a", is pressed and released); false when xdotool fails or a key never arrives.
    bool Send(const Keys& keys) {
        int count = released;
        for (const QString& key : keys) count += static_cast<int>(key.count('+')) + 1;
        return SendKeysOnX11(keys) && Reach(count);
    }

    int released = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Counted once, as the window gets it, before it goes on to a control.
        const bool release =
            event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease;
        if (release && watched->isWindowType()) ++released;
        return false;
    }
};

// Moves the pointer to the point of the screen and presses `button` there (1 the left button,
// 4 and 5 the wheel rolled up and down); false when xdotool fails.
inline bool ClickOnX11(const QPoint& at, int button = 1) {
    return QProcess::execute(
               "xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click",
                           QString::number(button)}) == 0;
}

// The same in the middle of the control, placed on its window as the server has the window:
// Qt learns where the window manager put the window in its own time, and until then places
// it elsewhere.
inline bool ClickOnX11(const QWidget& control, int button = 1) {
    const QWidget& window = *control.window();
    const QPoint at = control.mapTo(&window, control.rect().center());
    return QProcess::execute("xdotool", {"mousemove", "--window", QString::number(window.winId()),
                                         QString::number(at.x()), QString::number(at.y()), "click",
                                         QString::number(button)}) == 0;
}

}  // namespace apptest
