#pragma once
// Conversions between text and numbers under one fixed set of regional rules (Australian
// English: a point as the decimal sign, a comma between digit groups, "True" and "False"),
// never the machine's locale, so that a file written on one machine reads the same on another.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char kDecimalSign = '.';
inline constexpr char kGroupSign = ',';

// A double as text: up to 15 significant digits, no digit grouping, no leading blank;
// "1E+20" style for very large and very small numbers.
std::string DoubleToText(double value);
// The same 15 significant digits always in plain decimal notation, never in exponent form
// ("0.00000015" for 1.5E-07, "100000000000000000000" for 1E+20).
std::string DoubleToPlainText(double value);

// The locale-aware reading of a number: blanks around it, a sign (or parentheses), a dollar
// sign, digit grouping, a decimal point and an exponent are accepted. Empty when the text is
// not a number.
std::optional<double> TryTextToDouble(std::string_view text);
// The same, failing with a type mismatch (13) for text that is not a number and an overflow
// (6) for one out of range.
double TextToDouble(std::string_view text);
bool IsNumeric(std::string_view text);

// The leading-number reading: blanks, tabs and line feeds are skipped anywhere, then the
// longest prefix that reads as a number with a point as its only decimal sign; 0 when there
// is none. "12.5%" gives 12.5, "1,234" gives 1.
double Val(std::string_view text);

// Truth values: "True" and "False" in any case, or a number (not 0 is True); other text fails
// with a type mismatch.
bool TextToBool(std::string_view text);
std::string BoolToText(bool value);

// Whole-number conversions: to the nearest whole number, halves to the even one; out of
// range fails with an overflow (6).
std::int32_t ToLong(double value);
std::int16_t ToInteger(double value);

// A number laid out by a pattern of # (optional digit), 0 (required digit), the point and the
// group sign, with up to three sections (positive;negative;zero) and literal text around the
// digits. Halves are rounded away from zero, decided on the number's decimal text.
std::string FormatNumber(double value, std::string_view pattern);
// FormatNumber rounds the value to a whole number of 0: a pattern of # alone shows no digits
// for it. Answered without writing the number's text wherever its size alone decides.
bool RoundsToWholeZero(double value);
// A text laid out by a pattern: a text that reads as a number is formatted as that number,
// any other text comes back unchanged.
std::string FormatText(std::string_view text, std::string_view pattern);

// Text helpers with the platform's meaning: Trim removes blanks (spaces) only, or the
// characters given as blanks.
std::string Trim(std::string_view text);
std::string Trim(std::string_view text, std::string_view blanks);
// What counts as blank around a text the user pasted: a copied spreadsheet cell ends with a
// line end, a copied row's cell with a TAB.
inline constexpr std::string_view kPastedBlanks = " \t\r\n";
// The text without the blanks around it that a user pasted or typed, each taken as the whole
// character; a view of `text`. The one rule of what is a blank in a text the user gives, asked
// by every edit box and by Check: a character that shows nothing, by Unicode's properties
// (platform::ShowsNothing in platform/Blanks.h, which holds the rule).
std::string_view WithoutPastedBlanks(std::string_view text);
std::string UpperCase(std::string_view text);
// Letter case is folded for A to Z only, whatever the machine's locale.
bool EqualsNoCase(std::string_view a, std::string_view b);
// The key under which a name is found whatever its letter case: two names are EqualsNoCase
// exactly when their keys are equal.
std::string NoCaseKey(std::string_view text);

}  // namespace platform
