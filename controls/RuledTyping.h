#pragma once
// How an edit box held to a rule takes what the user types, for the statement's fields and the
// header's and footer's boxes alike. A key is a paste of its one character over the selection,
// or at the caret: the rule that reads a pasted text reads the text the key would make, so that
// typing and pasting the same text give the same result. A text the rule puts in another form
// replaces the typed one with the caret where it was.

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QLineEdit;

namespace Widgora93 {

// The text a box's rule reads of what the user typed or pasted: without the blanks around it,
// every character that shows nothing being one (a copied spreadsheet cell ends with a line end,
// a copied row's cell with a TAB, an empty web table cell holds a no-break space;
// platform::WithoutPastedBlanks). A text of them alone is no text (what an empty cell copies):
// nullopt, and the box keeps what it held. An empty text, the box emptied, stays empty.
std::optional<std::string> EnteredText(std::string_view text);

// What a box's rule makes of a whole text, or nothing when it refuses the text.
using ReadText = std::function<std::optional<QString>(const QString& text)>;

// Which keys a box's rule lets in, of those whose text it takes.
enum class KeyTaken {
    // Only a key the rule keeps as typed: a figure's key that would be dropped or make another
    // figure (a 0 that would make the rate 15 over 100) is refused, and 15 stays.
    AsTyped,
    // A key that changes what the rule makes of the text: 7 then 5 typed into the minutes
    // make 59, while a sign the rule drops is not taken.
    WhenItCounts,
};

// Whether the box takes the character typed into it.
bool TakesKey(const QLineEdit& box, QChar character, const ReadText& read, KeyTaken taken);

// Puts `shown`, the rule's form of the text the box holds, in its place through `put`, the
// caret as far from the end of the text as it was.
void ShowKeepingCaret(QLineEdit& box, const QString& shown,
                      const std::function<void(const QString&)>& put);

}  // namespace Widgora93
