/*
 * Stands between QLineEdit and the field that owns the box. The field judges a key before
 * QLineEdit sees it, but hears of a focus change only after QLineEdit has dealt with it.
 */
#include "controls/FieldTextBox.h"

#include <QKeyEvent>

#include "controls/BASField93.h"

namespace Widgora93 {

FieldTextBox::FieldTextBox(BASField93& field) : QLineEdit(&field), field_(field) {}

void FieldTextBox::keyPressEvent(QKeyEvent* event) {
    // Help belongs to the window around the field.
    if (event->key() == Qt::Key_F1) {
        // An ignored key event is passed on by Qt to the parent widget.
        event->ignore();
        return;
    }
    // A key the field keeps back is still accepted, so that it does not travel on to the parents.
    if (field_.KeyGoesOn(*event))
        QLineEdit::keyPressEvent(event);
    else
        event->accept();
}

void FieldTextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    field_.TextBoxFocusIn();
}

void FieldTextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    field_.TextBoxFocusOut(event->reason());
}

}  // namespace Widgora93
