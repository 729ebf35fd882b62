#pragma once
// What each edit box of the statement's header and footer takes of a text, one rule per box
// for every text the user gives it, typed a key at a time or pasted whole: the rule answers
// what the box then shows and the statement is given, or refuses the text, and the box keeps
// what it held. Blanks around a text count for nothing, and a text of them alone changes
// nothing: every character that shows nothing is one, by Unicode's properties (spaces, TABs,
// line ends, no-break and other space separators, zero-width and other default ignorable
// characters; platform::ShowsNothing). A text with
// anything else the box does not hold is refused whole, never cut into another number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Panora93 {

// `held` is what the box holds before the edit.
using BoxRule = std::optional<std::string> (*)(std::string_view text, std::string_view held);

// The document ID: its digits, written with blanks between groups (any that does not break the
// line, platform::WithPlainSpaces) or without, at most eleven
// (a longer number stored earlier may be shortened).
std::optional<std::string> DocumentIDText(std::string_view text, std::string_view held);

// The phone number: a text that reads as an amount once its blanks are taken out, in any way an
// amount is written (a sign or brackets, a dollar sign, digit groups, an exponent, a hexadecimal
// &H: "+61 2 5550 1234", "-250", "1e5"), as written; any other written with the signs a phone
// number is written with (brackets and hyphens, blanks and a plus between them), its digits.
// The statement lays either out again.
std::optional<std::string> PhoneText(std::string_view text, std::string_view held);

// The contact person: the text as written, without the blanks around it and with no TAB or line
// end (a line or paragraph separator among them) inside it; blanks alone after it, but for those,
// stay in the box, where the one before the next word is typed, and the statement is given the
// name without them.
std::optional<std::string> ContactText(std::string_view text, std::string_view held);

// The time taken: whole hours or minutes of at most two digits. A point ends the number: it is
// kept, so that digits after it stay out of the number, and they are dropped (1.5 hours is 1,
// never 15). Minutes of 60 or more are 59.
std::optional<std::string> HoursText(std::string_view text, std::string_view held);
std::optional<std::string> MinutesText(std::string_view text, std::string_view held);
// The whole number a time box's text stands for; 0 for an empty box.
std::int16_t TimeOf(std::string_view text);

}  // namespace Panora93
