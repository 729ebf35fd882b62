#pragma once
// Keeps a text that an edit box's rule would not take as it stands (a phone number "N/A" from a
// data file, a figure longer than its field) selected whole while the box has the focus: the
// rule refuses every edit of a part of it, so the first key or paste replaces all of it, and a
// caret put inside it (a click, End, an arrow) selects it whole again. Leaving the box without
// a key keeps the text; once the box holds a text the rule takes, the caret is the user's.

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;

namespace Widgora93 {

class WholeText : public QObject {
public:
    using Takes = std::function<bool(const QString& text)>;

    WholeText(QLineEdit& box, Takes takes, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SelectWholeIfRefused();

    QLineEdit& box_;
    Takes takes_;
};

}  // namespace Widgora93
