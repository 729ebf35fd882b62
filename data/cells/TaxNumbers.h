#pragma once
// The rules for the identifying numbers on a statement: the ABN, the tax file number and the
// document identification number. Each takes the number without its blanks.

#include <string>
#include <string_view>

namespace Quorvan93 {

// The text with every blank removed, as the numbers are compared and tested.
std::string RemoveBlanks(const std::string& text);

// Eleven digits passing the published check: one off the first digit, the digits weighted
// 10, 1, 3, 5 ... 19, the sum divisible by 89.
bool IsValidABN(std::string_view number);
// Nine (or eight) digits whose weighted sum is divisible by 11.
bool IsValidTFN(std::string_view number);
// Nine to eleven digits that read as at least 100000000.
bool IsValidDocumentID(std::string_view number);

}  // namespace Quorvan93
