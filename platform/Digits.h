#pragma once
// The digits 0 to 9 alone, whatever the machine's locale: the one test by which the numbers of
// the statement (ABN, TFN, document ID, phone number, a setup named by its business), the figures
// typed into a field and the boxes' rules tell a digit.

#include <algorithm>
#include <string_view>

namespace platform {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A key's character code is a digit: a code past the ASCII characters is none, whatever its
// low byte.
constexpr bool IsDigitKey(int code) {
    return code >= 0 && code <= 0x7F && IsDigit(static_cast<char>(code));
}

// Every character of the text is a digit (an empty text too).
constexpr bool IsAllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsDigit);
}

}  // namespace platform
