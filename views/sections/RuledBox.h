#pragma once
// An edit box of a section held to its rule (BoxRules.h) for every change the user makes,
// typed or pasted alike: a key goes in only when the rule takes the text it makes and that text
// differs from the box's without the key (a sign the rule drops, or a digit after a point that
// ends the number, is not taken); any other change (a paste, a deletion, a drop) that the rule
// refuses puts back what the box held, and one it takes shows what the rule made of it and is
// handed to the statement, unless it is what the box held before (a pasted number that is the
// same once its blanks are dropped), which changes nothing. Texts the section shows itself go
// through no rule and are handed to nobody, so that showing a number, entering a box and
// leaving it change nothing stored; one the rule would not take (a phone number "N/A" from a
// data file) is edited whole (WholeText.h).

#include <QMetaObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "controls/WholeText.h"
#include "views/sections/BoxRules.h"

class QKeyEvent;
class QLineEdit;

namespace Panora93 {

class RuledBox {
public:
    using Store = std::function<void(const std::string& text)>;

    RuledBox(QLineEdit& box, BoxRule rule, Store store);
    ~RuledBox();
    RuledBox(const RuledBox&) = delete;
    RuledBox& operator=(const RuledBox&) = delete;

    QLineEdit& Box() const { return box_; }
    // A text of the section's own: the statement's, or its form while the box is edited.
    void Show(const std::string& text);
    // Whether the key press is kept from the box: Enter, which does nothing here, a paste of
    // nothing (Widgora93::PastesNothing), and a typed character the rule does not take. Keys that
    // type no character (Tab, arrows, Delete) and the shortcuts (Ctrl+A selects all, Ctrl+V pastes)
    // are the box's own.
    bool KeepsOut(const QKeyEvent& key) const;

private:
    bool Takes(int character) const;
    std::optional<QString> Made(const QString& text) const;
    void Changed();
    void Put(const std::string& text);

    QLineEdit& box_;
    BoxRule rule_;
    Store store_;
    // What the box holds as the rule took it or the section showed it.
    std::string held_;
    bool showing_ = false;
    QMetaObject::Connection changed_;
    Widgora93::WholeText whole_;
};

}  // namespace Panora93
