#pragma once
// The text box of a statement field: its keys and focus changes go to the field's rules first.

#include <QLineEdit>

namespace Widgora93 {

class BASField93;

class FieldTextBox : public QLineEdit {
public:
    explicit FieldTextBox(BASField93& field);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    BASField93& field_;
};

}  // namespace Widgora93
