#pragma once
// The grouped form of an ABN, TFN or document number: the blanks taken out, then the digits in
// groups of three from the right with one blank between groups (at most three blanks, so
// everything left of the tenth digit from the right is one group).

#include <string>

namespace Quorvan93 {

std::string GroupDigits(const std::string& text);

}  // namespace Quorvan93
