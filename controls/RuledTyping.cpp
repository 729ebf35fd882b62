/*
 * Tries a key by building the whole text it would make and giving that to the box's rule, and puts
 * the rule's form of a text back without losing the caret.
 */
#include "controls/RuledTyping.h"

#include <QLineEdit>
#include <algorithm>

#include "platform/Regional.h"

namespace Widgora93 {

std::optional<std::string> EnteredText(std::string_view text) {
    std::string trimmed(platform::WithoutPastedBlanks(text));
    if (trimmed.empty() && !text.empty()) return std::nullopt;
    return trimmed;
}

bool TakesKey(const QLineEdit& box, QChar character, const ReadText& read, KeyTaken taken) {
    const QString text = box.text();
    // selectionStart() is -1 when nothing is selected, so the caret's place stands in.
    const auto start = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
    const QString before = text.left(start);
    const QString after = text.mid(start + box.selectedText().size());
    const QString typed = before + character + after;
    const auto made = read(typed);
    if (!made) return false;
    if (taken == KeyTaken::AsTyped) return *made == typed;
    // Compared with the text less its selection, so that removing the selection does not count as
    // the key's own effect.
    return made != read(before + after);
}

void ShowKeepingCaret(QLineEdit& box, const QString& shown,
                      const std::function<void(const QString&)>& put) {
    // Measured before `put` changes the text. With the caret before the 5 of "12345" the distance
    // is 1, and in "12,345" it lands at 6 - 1 = 5, again before the 5.
    const auto fromEnd = box.text().size() - box.cursorPosition();
    put(shown);
    box.setCursorPosition(
        static_cast<int>(std::clamp<qsizetype>(shown.size() - fromEnd, 0, shown.size())));
}

}  // namespace Widgora93
