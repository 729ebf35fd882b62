#pragma once
// The digits 0 to 9 and the letters A to Z alone, whatever the machine's locale: the one test by
// which the numbers of the statement (ABN, TFN, document ID, phone number, a setup named by its
// business), the figures typed into a field, the boxes' rules, dates and amounts tell a digit or
// a letter, and the one way a letter is put in capitals. The C library's tests follow the
// locale the program runs in, where a byte of a UTF-8 character may count as a letter.

#include <algorithm>
#include <string_view>

namespace platform {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A key's character code is a digit: a code past the ASCII characters is none, whatever its
// low byte.
constexpr bool IsDigitKey(int code) {
    return code >= 0 && code <= 0x7F && IsDigit(static_cast<char>(code));
}

// A to Z and a to z; no byte of a character past the ASCII ones.
constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The letter in capitals: a to z become A to Z, and every other byte stays as it is, so that a
// UTF-8 character is kept whole.
constexpr char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Every character of the text is a digit (an empty text too).
constexpr bool IsAllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsDigit);
}

}  // namespace platform
