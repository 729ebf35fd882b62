#pragma once
// Helpers shared by the library's edit boxes: finding a box by its name and tag, the filter
// that lets only digits be typed, and the paste of nothing.

#include <QClipboard>
#include <QString>
#include <string>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace Widgora93 {

// Character codes of the keys the filters treat specially.
inline constexpr int kCharBackspace = 8;
inline constexpr int kCharLineFeed = 10;
inline constexpr int kCharReturn = 13;
inline constexpr int kCharDelete = 127;

// The character code a key press carries for the key-press rules: 0 for a key that types
// nothing (arrows, Tab and Shift+Tab, which move the focus, and Delete, which X11 sends with the
// text U+007F); control characters as their codes (Backspace 8, Enter 13, Ctrl+V 22).
int KeyAscii(const QKeyEvent& event);

// The selection a paste key pastes, as the edit box reads it: on X11 Ctrl+Shift+Insert pastes
// the primary selection, every other binding of QKeySequence::Paste the clipboard.
QClipboard::Mode PasteMode(const QKeyEvent& event);

// Whether the key pastes (any binding of QKeySequence::Paste) a selection of blanks alone or of
// no text at all (an empty selection, or a lone U+FEFF, which X11 gives as no text), reading
// the selection that key pastes (PasteMode): the edit box would take a paste of nothing for
// deleting its selection, and every box keeps the key from it, so that a paste of blanks or of
// nothing changes nothing.
bool PastesNothing(const QKeyEvent& event);

// The widget is set and carries this object name and this tag (both with their letter case).
bool IsFieldControl(const QWidget* control, const std::string& name, const std::string& tag);

// Filters one typed character for `box`: digits pass, every other character but line feed,
// carriage return and Backspace is cancelled (set to 0). A Backspace that would leave at most
// one character puts `defaultText` in the box instead, selected, and is cancelled.
void FilterDigitKey(int& character, QLineEdit& box, const QString& defaultText);

}  // namespace Widgora93
