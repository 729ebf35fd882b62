// The key rules of the statement field: which keys reach the text box, by the kind of cell.
#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>

#include "controls/AmountText.h"
#include "controls/BASField93.h"
#include "controls/FieldKeys.h"
#include "controls/FieldLimits.h"
#include "controls/FieldTextBox.h"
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
    const int typed = character;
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
    if (kind == FieldKind::Rate)
        RateKeyPress(character);
    else
        AmountKeyPress(character);

    const auto cell = CellValue();
    // A typed 0 shows the cell's zero, any other key hides it. A key refused for what it is
    // leaves the cell as it was; a Backspace that emptied the box clears it.
    if (cell && (character != 0 || typed == kCharBackspace)) {
        platform::ScopedFlag keyPressing(mKeyPressing);
        cell->AllowZero(character == '0');
    }
    // No second leading zero.
    if (kind == FieldKind::Amount && character == '0' &&
        !platform::Trim(Text().toStdString()).empty()) {
        const auto number = platform::TryTextToDouble(Text().toStdString() + "0");
        if (number && std::fabs(*number) < 0.00005) character = 0;
    }
    return character;
}

void BASField93::RateKeyPress(int& character) {
    const QString text = Text();
    if (character == '.') {
        if (text.contains('.')) character = 0;
        return;
    }
    if (character != kCharBackspace) {
        // At most two decimals behind the point.
        const auto point = text.indexOf('.') + 1;
        if (point > 0 && point <= SelectionStart() && text.size() - point >= 2) {
            character = 0;
            return;
        }
    }
    FilterDigitKey(character, *txtbasfield, "0");
    if (character == 0 || character == kCharBackspace || SelectionLength() > 0) return;
    const auto rate =
        platform::TryTextToDouble(Text().toStdString() + static_cast<char>(character));
    if (rate && *rate > kMaxRate) character = 0;
}

// A typed character is a text of one character pasted at the caret: the rule that takes a
// pasted text decides, so that typing and pasting the same text give the same figure.
void BASField93::AmountKeyPress(int& character) {
    if (character == kCharBackspace || character == kCharLineFeed) {
        FilterDigitKey(character, *txtbasfield, "");
        return;
    }
    if (character == 0) return;
    const QString text = Text();
    const int start = SelectionStart();
    const QString typed = text.left(start) + QChar(character) + text.mid(start + SelectionLength());
    const auto read = ReadAmountText(typed.toStdString(), AmountDigits());
    // A key is taken only where the rule takes its text as it stands: a digit behind the point,
    // or a point before digits, would be dropped or drop them, and is refused instead.
    if (!read || QString::fromStdString(read->shown) != typed) character = 0;
}

}  // namespace Widgora93
