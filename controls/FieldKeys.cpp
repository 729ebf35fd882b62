/*
 * Works out what a key press means to an edit box before the box handles it: the character it
 * types, and whether it would paste only blanks. KeyAscii gives the code that a filter such as
 * FilterDigitKey expects, and both use 0 for a key with nothing to type. The functions keep no
 * state of their own.
 */
#include "controls/FieldKeys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "controls/Tag.h"
#include "platform/Digits.h"
#include "platform/Regional.h"

namespace Widgora93 {

int KeyAscii(const QKeyEvent& event) {
    // Tab may carry a text of its own, so it is sorted out by key before the text is read.
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) return 0;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return kCharReturn;
    const QString text = event.text();
    if (text.isEmpty() || text.front().unicode() == kCharDelete) return 0;
    return text.front().unicode();
}

QClipboard::Mode PasteMode(const QKeyEvent& event) {
    // As QLineEdit decides it for the key (QWidgetLineControl::processKeyEvent).
    const bool primary = QGuiApplication::platformName() == QLatin1String("xcb") &&
                         event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                         event.key() == Qt::Key_Insert;
    return primary ? QClipboard::Selection : QClipboard::Clipboard;
}

bool PastesNothing(const QKeyEvent& event) {
    if (!event.matches(QKeySequence::Paste)) return false;
    const QString pasted = QGuiApplication::clipboard()->text(PasteMode(event));
    return platform::WithoutPastedBlanks(pasted.toStdString()).empty();
}

bool IsFieldControl(const QWidget* control, const std::string& name, const std::string& tag) {
    return control && control->objectName().toStdString() == name && Tag(*control) == tag;
}

void FilterDigitKey(int& character, QLineEdit& box, const QString& defaultText) {
    if (platform::IsDigitKey(character)) return;
    if (character != kCharLineFeed && character != kCharReturn && character != kCharBackspace) {
        character = 0;
        return;
    }
    // The size test ignores the caret. In "123" with two digits selected, 2 + 1 reaches 3 and the
    // default goes in; in "12" with nothing selected, 1 is below 2 and Backspace passes.
    if (character == kCharBackspace && box.selectedText().size() + 1 >= box.text().size()) {
        box.setText(defaultText);
        // Cancelled because the default text already stands in the box, and the key would delete
        // it again.
        character = 0;
        box.setSelection(0, static_cast<int>(box.text().size()));
    }
}

}  // namespace Widgora93
