#pragma once
// The boxes of the statement sheet a user types into, each of a kind, and what a test may
// expect of each: the control the user clicks, the text it shows, what the statement holds for
// it, and what its kind's rule makes of a text given to it. The rules are this model's own,
// written from what README says each box takes, never the program's reading of a text: the
// program is judged by them.

#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace Panora93 {
class IView;
}
namespace Quorvan93 {
class CData;
}

namespace apptest {

enum class BoxKind { Amount, Rate, DocumentID, Phone, Contact, Hours, Minutes, Reason };

struct SheetBox {
    BoxKind kind;
    // The statement cell of a figure or a reason list; the name the view selects a header or
    // footer box by ("DIN", "PHONE", "CONTACT", "MINS"), and "HRS" for the hours.
    std::string cell;
    // Whether an amount takes a leading minus: only where Check flags a negative value.
    bool takesMinus = true;
    // The dollar digits an amount's box takes (see AmountDigitsOf).
    int digits = 9;
};

// The dollar digits of the largest amount a statement takes: ten where it is lodged by internet
// (9,999,999,999), nine by post (999,999,999).
int AmountDigitsOf(const Quorvan93::CData& data);

// The control the user clicks and types into, the one shown where the view has several;
// nullptr when the view has none.
QWidget* ControlOf(Panora93::IView& view, const SheetBox& box);
// The text a box's control shows (a reason list: the code chosen).
std::string ShownIn(const QWidget& control);

// The text the statement gives the box once it is left.
std::string StoredFor(const Quorvan93::CData& data, const SheetBox& box);
// Whether a text shown in the box stands for the statement's: the same figure, the same
// phone number (its digits laid out, once a 61 before more than ten of them is dropped, or where
// no layout fits them the same text, brackets and blanks apart), or the same name without the
// blanks around the one shown.
bool StandsFor(const SheetBox& box, std::string_view shown, std::string_view stored);
// Whether the box being edited holds a figure back until it is finished, as one that asks
// whether the other of G7 and G18 may go to 0 is held. Only a figure `typed` is held: keys or a
// paste changed the box's text since it was entered, and no question of G7 or G18 has been
// answered since; once one is, every box shows what the statement holds, the one with the
// caret included.
bool HoldsBack(const Quorvan93::CData& data, const SheetBox& box, std::string_view shown,
               bool typed);
// Whether a box left shows the statement's text: that text itself, or nothing for a time of 0.
bool ShowsWhenLeft(const SheetBox& box, std::string_view shown, std::string_view stored);

// What the box shows once a text is pasted over all it holds (`held`); nullopt when the text
// is refused and the box keeps what it held. Blanks around a text count for nothing (every
// character that shows nothing is one), and a paste of them alone or of nothing changes nothing.
std::optional<std::string> AfterPaste(const SheetBox& box, std::string_view text,
                                      std::string_view held);
// Whether the box's rule refuses the text whole (one stored from a file may be such a text).
bool Refuses(const SheetBox& box, std::string_view text);
// Whether the box's rule takes the text as it stands, as it takes the text a typed key makes
// of what the box held.
bool TakesAsItStands(const SheetBox& box, std::string_view text, std::string_view held);

}  // namespace apptest
