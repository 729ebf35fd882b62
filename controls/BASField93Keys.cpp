// The key rules of the statement field: which keys reach the text box, by the kind of cell.
#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>
#include <optional>

#include "controls/BASField93.h"
#include "controls/FieldKeys.h"
#include "controls/FieldTextBox.h"
#include "controls/RuledTyping.h"
#include "data/cells/CValue.h"
#include "platform/ErrorBox.h"
#include "platform/Regional.h"
#include "platform/ScopedFlag.h"

namespace Widgora93 {

namespace {

// The character a key types: Backspace and Enter as their control codes, a printable
// character as itself; 0 for keys that type nothing (arrows, Delete, shortcuts with Ctrl or
// Alt), which only the key-down rules see.
int CharacterOf(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Backspace) return kCharBackspace;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return kCharReturn;
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    const QString text = event.text();
    if (text.isEmpty() || text.front().unicode() < 32 || text.front().unicode() == 127) return 0;
    return text.front().unicode();
}

bool IsRateOrAmount(FieldKind kind) { return kind == FieldKind::Rate || kind == FieldKind::Amount; }

}  // namespace

// A Qt key event is both the key-down and the key-press of the desktop: the key-down rules see
// every key; a key that types a character (printable, Backspace, Enter) reaches the box when the
// key-press rules let its character through, any other key (arrows, Delete, Ctrl+C, V or Z) when
// the key-down rules do.
bool BASField93::KeyGoesOn(const QKeyEvent& event) {
    if (PastesNothing(event)) return false;
    return platform::Guarded("BASField93:txtbasfield_KeyPress", false, [&] {
        const bool keyGoesOn = KeyDown(event.key());
        // A key that types a character reaches the box as that character, whatever the key
        // itself did; one that types none as the key.
        const int character = CharacterOf(event);
        return character == 0 ? keyGoesOn : KeyPress(character) != 0;
    });
}

bool BASField93::KeyDown(int key) {
    if (!mdata) return false;
    const FieldKind kind = Kind();
    if (kind == FieldKind::ReasonCode) return false;
    if (IsRateOrAmount(kind) && (key == Qt::Key_Delete || key == Qt::Key_Backspace)) {
        if (txtbasfield->isReadOnly()) return false;
        // Deleting the last character empties the box, which clears the cell.
        if (SelectionLength() + 1 >= Text().size()) {
            SetText("");
            return false;
        }
    }
    return key != Qt::Key_Return && key != Qt::Key_Enter;
}

int BASField93::KeyPress(int character) {
    if (!mdata) return 0;
    if (character == kCharReturn) character = 0;
    const FieldKind kind = Kind();
    switch (kind) {
        case FieldKind::DocumentID:
        case FieldKind::ABN:
        case FieldKind::Branch:
            FilterDigitKey(character, *txtbasfield, "");
            return character;
        case FieldKind::ReasonCode:
            return 0;
        default:
            break;
    }
    if (txtbasfield->isReadOnly()) return character;
    // Whether the cell's zero is shown follows from the text the key makes, which the change
    // rules store: a key that leaves the text as it was (refused, or a Backspace in an empty
    // box) leaves the cell as it was too.
    FigureKeyPress(character);
    // No second leading zero.
    if (kind == FieldKind::Amount && character == '0' &&
        !platform::Trim(Text().toStdString()).empty()) {
        const auto number = platform::TryTextToDouble(Text().toStdString() + "0");
        if (number && std::fabs(*number) < 0.00005) character = 0;
    }
    return character;
}

// A typed character is a text of one character pasted at the caret (RuledTyping.h).
void BASField93::FigureKeyPress(int& character) {
    if (character == kCharBackspace || character == kCharLineFeed) {
        // An empty box has nothing to delete: not even a rate's 0 (no rate) comes of it.
        if (Text().isEmpty())
            character = 0;
        else
            FilterDigitKey(character, *txtbasfield, Kind() == FieldKind::Rate ? "0" : "");
        return;
    }
    if (character == 0) return;
    // The comma a rate takes is its point (see ReadRateText); the box shows it as one.
    if (Kind() == FieldKind::Rate && character == ',') character = '.';
    // A key is taken only where the rule takes its text as it stands: a digit behind an
    // amount's point, a point before its digits, or a digit that would make a rate over 100,
    // would be dropped, drop them or become another figure, and is refused instead.
    const auto shown = [this](const QString& text) -> std::optional<QString> {
        const auto read = ReadFigure(text);
        if (!read) return std::nullopt;
        return QString::fromStdString(read->shown);
    };
    if (!TakesKey(*txtbasfield, QChar(character), shown, KeyTaken::AsTyped)) character = 0;
}

}  // namespace Widgora93
