#pragma once
// The one rule of what is a blank in a text the user gives: a character that shows nothing, by
// Unicode's own properties rather than a list of ours, so that a character the next version of
// Unicode adds to them is a blank too.

#include <string>
#include <string_view>

namespace platform {

// Whether the character shows nothing: White_Space (spaces, TABs, line ends, the no-break and
// other space separators, the line and paragraph separators, U+0085, U+000B, U+000C) or
// Default_Ignorable_Code_Point (the zero-width characters and joiners, U+FEFF, the direction
// marks and isolates, the soft hyphen, the invisible operators, the Hangul fillers, the
// variation selectors), and the braille blank U+2800.
bool ShowsNothing(char32_t character);

// Whether the character ends a line where it stands: a TAB or a character of a mandatory line
// break (line feed, carriage return, U+000B, U+000C, U+0085, the line and paragraph separators).
bool BreaksTheLine(char32_t character);
// Whether the UTF-8 text holds a character that breaks the line.
bool BreaksTheLine(std::string_view text);

// WithoutPastedBlanks (platform/Regional.h) takes them from around a text.

// The text with every blank inside it a plain space: a document ID or a phone number whose
// groups a web page parts with a no-break, thin, figure, narrow or ideographic space (or one
// that shows no width) reads as the same number with spaces. A blank that breaks the line stays
// as it is: a TAB or a line end parts two cells of a copied row, never two groups of a number.
std::string WithPlainSpaces(std::string_view text);

}  // namespace platform
