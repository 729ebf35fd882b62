/*
 * Runs text changes of a line edit through a rule and hands accepted results to a callback. A key
 * press can be tried against the same rule beforehand; the change handler then restores the held
 * text or shows the rule's form of the new one. Texts the class puts in itself raise a flag that
 * the handler checks first.
 */
#include "views/sections/RuledBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <utility>

#include "controls/FieldKeys.h"
#include "controls/RuledTyping.h"
#include "platform/ScopedFlag.h"

namespace Panora93 {

RuledBox::RuledBox(QLineEdit& box, BoxRule rule, Store store)
    : box_(box),
      rule_(rule),
      store_(std::move(store)),
      whole_(box, [this](const QString& text) { return Made(text).has_value(); }) {
    changed_ = QObject::connect(&box_, &QLineEdit::textChanged, &box_, [this] { Changed(); });
}

// The connection's context is the box, which may outlive this object, so the lambda that captures
// this has to be cut here.
RuledBox::~RuledBox() { QObject::disconnect(changed_); }

void RuledBox::Show(const std::string& text) {
    Put(text);
    held_ = text;
}

bool RuledBox::KeepsOut(const QKeyEvent& key) const {
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || Widgora93::PastesNothing(key))
        return true;
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const int typed = Widgora93::KeyAscii(key);
    if (typed == 0 || typed == Widgora93::kCharBackspace) return false;
    return !Takes(typed);
}

// The minutes' 75 becomes 59 as pasted, so a key goes in where it changes what the rule makes.
bool RuledBox::Takes(int character) const {
    return Widgora93::TakesKey(
        box_, QChar(character), [this](const QString& text) { return Made(text); },
        Widgora93::KeyTaken::WhenItCounts);
}

std::optional<QString> RuledBox::Made(const QString& text) const {
    const auto made = rule_(text.toStdString(), held_);
    if (!made) return std::nullopt;
    return QString::fromStdString(*made);
}

void RuledBox::Changed() {
    if (showing_) return;
    const QString text = box_.text();
    const auto made = rule_(text.toStdString(), held_);
    if (!made) {
        Put(held_);
        return;
    }
    if (const QString shown = QString::fromStdString(*made); shown != text)
        Widgora93::ShowKeepingCaret(box_, shown,
                                    [this](const QString& form) { Put(form.toStdString()); });
    if (*made == held_) return;
    // Set before store_ runs, so that a change coming back from the callback is measured against
    // the new text.
    held_ = *made;
    store_(held_);
}

void RuledBox::Put(const std::string& text) {
    platform::ScopedFlag showing(showing_);
    box_.setText(QString::fromStdString(text));
}

}  // namespace Panora93
