#include "views/sections/RuledBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "controls/FieldKeys.h"
#include "platform/ScopedFlag.h"

namespace Panora93 {

RuledBox::RuledBox(QLineEdit& box, BoxRule rule, Store store)
    : box_(box), rule_(rule), store_(std::move(store)), whole_(box, [this](const QString& text) {
          return rule_(text.toStdString(), held_).has_value();
      }) {
    changed_ = QObject::connect(&box_, &QLineEdit::textChanged, &box_, [this] { Changed(); });
}

RuledBox::~RuledBox() { QObject::disconnect(changed_); }

void RuledBox::Show(const std::string& text) {
    Put(text);
    held_ = text;
}

bool RuledBox::KeepsOut(const QKeyEvent& key) const {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return true;
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const int typed = Widgora93::KeyAscii(key);
    if (typed == 0 || typed == Widgora93::kCharBackspace) return false;
    return !Takes(typed);
}

bool RuledBox::Takes(int character) const {
    const QString text = box_.text();
    const auto start = box_.hasSelectedText() ? box_.selectionStart() : box_.cursorPosition();
    const auto end = start + box_.selectedText().size();
    const QString before = text.left(start);
    const QString after = text.mid(end);
    const auto made = rule_((before + QChar(character) + after).toStdString(), held_);
    return made && made != rule_((before + after).toStdString(), held_);
}

void RuledBox::Changed() {
    if (showing_) return;
    const QString text = box_.text();
    const auto made = rule_(text.toStdString(), held_);
    if (!made) {
        Put(held_);
        return;
    }
    const QString shown = QString::fromStdString(*made);
    if (shown != text) {
        // The caret keeps its distance from the end of the text.
        const auto fromEnd = text.size() - box_.cursorPosition();
        Put(*made);
        box_.setCursorPosition(
            static_cast<int>(std::clamp<qsizetype>(shown.size() - fromEnd, 0, shown.size())));
    }
    if (*made == held_) return;
    held_ = *made;
    store_(held_);
}

void RuledBox::Put(const std::string& text) {
    platform::ScopedFlag showing(showing_);
    box_.setText(QString::fromStdString(text));
}

}  // namespace Panora93
