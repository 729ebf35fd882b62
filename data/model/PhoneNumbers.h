#pragma once
// The contact phone number as the statement keeps it: its digits laid out by how many there are
// ("(02) 9876 5432", "0412 345 678", "5550 1234", "555 123"), once a leading 61 of a longer
// number is dropped; a number no layout fits is kept as it was given, without its brackets.

#include <string>
#include <string_view>

namespace Quorvan93 {

std::string StoredPhoneNumber(std::string_view given);

// The digits of the text, in order.
std::string DigitsOf(std::string_view text);

// The stored number is what the statement makes of its digits alone, so that its digits stand
// for it whole; a number kept as it was given ("N/A", "+61 2 5550 1234") is not.
bool IsOwnPhoneLayout(std::string_view stored);

// The stored number as its box edits it: the digits of a number laid out from them, any other
// without its blanks, so that passing through the box changes nothing of it.
std::string EditedPhoneNumber(std::string_view stored);

}  // namespace Quorvan93
