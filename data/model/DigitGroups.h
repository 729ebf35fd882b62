#pragma once
// The grouped form of an ABN, TFN or document number: the blanks taken out, then the digits in
// groups of three from the right with one blank between groups (at most three blanks, so
// everything left of the tenth digit from the right is one group).

#include <string>
#include <string_view>

namespace Quorvan93 {

std::string GroupDigits(const std::string& text);

// Every character of the text is a digit 0 to 9 (an empty text too).
bool IsAllDigits(std::string_view text);

}  // namespace Quorvan93
