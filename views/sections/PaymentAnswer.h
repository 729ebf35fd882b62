#pragma once
// The answer to the payment or refund question, on screen and on paper alike. Which two totals
// a form type compares is the statement's own rule (Quorvan93::NetAmountCells).

#include <string>

namespace Panora93 {

// Whether the first stored value is more than the second, both taken as whole dollars (halves to
// even; a text that is not a number counts 0). Compared in 64 bits, so that totals beyond two
// thousand million dollars answer right instead of counting 0.
bool FirstIsMore(const std::string& first, const std::string& second);

}  // namespace Panora93
