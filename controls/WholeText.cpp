#include "controls/WholeText.h"

#include <QEvent>
#include <QLineEdit>
#include <utility>

namespace Widgora93 {

WholeText::WholeText(QLineEdit& box, Takes takes, QObject* parent)
    : QObject(parent), box_(box), takes_(std::move(takes)) {
    box_.installEventFilter(this);
    // A click, a caret key or a selection made by the mouse moves the caret or the selection
    // after the focus came: each is made whole again at once, before the next key arrives.
    connect(&box_, &QLineEdit::cursorPositionChanged, this, [this] { SelectWholeIfRefused(); });
    connect(&box_, &QLineEdit::selectionChanged, this, [this] { SelectWholeIfRefused(); });
}

// Entered by code (a finding chosen in the error list) the box selects nothing of its own.
bool WholeText::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &box_ && event->type() == QEvent::FocusIn) SelectWholeIfRefused();
    return false;
}

void WholeText::SelectWholeIfRefused() {
    const QString text = box_.text();
    if (text.isEmpty() || box_.isReadOnly() || !box_.hasFocus()) return;
    if (box_.selectionStart() == 0 && box_.selectedText().size() == text.size()) return;
    if (!takes_(text)) box_.selectAll();
}

}  // namespace Widgora93
